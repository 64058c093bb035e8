#include "tests/gui/main_window_fixture.h"

#include <QAccessible>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// What a screen reader is told about the widget, through Qt's accessibility interface.
std::string accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return face ? face->text(kind).toStdString() : "<no accessible interface>";
}

std::string nameOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Name);
}

std::string descriptionOf(QWidget *widget)
{
    return accessibleText(widget, QAccessible::Description);
}

class Accessibility : public ::testing::Test, public MainWindowSession
{
protected:
    Accessibility() { form1().setDecimalSeparator('.'); }

    std::string drawingDescription() { return descriptionOf(&form2()); }
};

TEST_F(Accessibility, MainWindowControlsHaveGermanNamesAndDescriptions)
{
    struct Case
    {
        const char *object;
        std::string name;
        std::string description;
    };
    const std::vector<Case> cases = {
        {"Edit1", "Koeffizient a5 von x hoch 5",
         "Zahl, mit der x hoch 5 in f(x) multipliziert wird"},
        {"Edit2", "Koeffizient a4 von x hoch 4",
         "Zahl, mit der x hoch 4 in f(x) multipliziert wird"},
        {"Edit3", "Koeffizient a3 von x hoch 3",
         "Zahl, mit der x hoch 3 in f(x) multipliziert wird"},
        {"Edit4", "Koeffizient a2 von x hoch 2",
         "Zahl, mit der x hoch 2 in f(x) multipliziert wird"},
        {"Edit5", "Koeffizient a1 von x", "Zahl, mit der x in f(x) multipliziert wird"},
        {"Edit6", "Konstantes Glied a0", "Zahl, die zu f(x) addiert wird"},
        {"Edit7", "Faktor: Pixel je Einheit",
         "Ganze Zahl: so viele Pixel ist eine Einheit auf beiden Achsen lang; negativ dreht das "
         "Bild um 180 Grad"},
        {"Button1", "f zeichnen",
         "Zeichnet f schwarz mit den Achsen in die Zeichenebene, über das bisher Gezeichnete"},
        {"Button4", "f' zeichnen",
         "Zeichnet die erste Ableitung f' rot mit den Achsen in die "
         "Zeichenebene"},
        {"Button10", "f'' zeichnen",
         "Zeichnet die zweite Ableitung f'' türkis mit den Achsen in "
         "die Zeichenebene"},
        {"Button11", "f''' zeichnen",
         "Zeichnet die dritte Ableitung f''' grün mit den Achsen in "
         "die Zeichenebene"},
        {"Button12", "Alle vier Kurven im Vollbild zeichnen",
         "Leert und vergrößert die Zeichenebene und zeichnet f''', f'', f' und f übereinander"},
        {"Button2", "Zeichenebene leeren", "Löscht alles, was in der Zeichenebene gezeichnet ist"},
        {"Button3", "Programm beenden", "Schließt alle Fenster von Kurvalon"},
        {"Button7", "Formel von f' anzeigen",
         "Schreibt die Formel der ersten Ableitung in die Zeile 1. Ableitung"},
        {"Button8", "Formel von f'' anzeigen",
         "Schreibt die Formel der zweiten Ableitung in die Zeile 2. Ableitung"},
        {"Button9", "Formel von f''' anzeigen",
         "Schreibt die Formel der dritten Ableitung in die Zeile 3. Ableitung"},
        {"Button5", "Über Kurvalon",
         "Zeigt Autor und Webseite; Haupt- und Zeichenfenster werden so lange ausgeblendet"},
        // A formula label's name is its text, the formula itself; the description names it.
        {"Label7", "1. Ableitung", "Formel der ersten Ableitung f'"},
        {"Label11", "2. Ableitung", "Formel der zweiten Ableitung f''"},
        {"Label12", "3. Ableitung", "Formel der dritten Ableitung f'''"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        QWidget *widget = form1().findChild<QWidget *>(c.object);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(nameOf(widget), c.name);
        EXPECT_EQ(descriptionOf(widget), c.description);
    }
}

TEST_F(Accessibility, AFormulaLabelReadsOutItsFormula)
{
    setFields({"0", "0", "0", "3", "0", "0", "10"});
    ASSERT_FALSE(click("Button7").seen);
    EXPECT_EQ(QString::fromStdString(nameOf(label("Label7"))), label("Label7")->text());
    EXPECT_NE(nameOf(label("Label7")), "1. Ableitung");
    EXPECT_EQ(descriptionOf(label("Label7")), "Formel der ersten Ableitung f'");
}

TEST_F(Accessibility, AboutWindowLabelsAndButton)
{
    TForm3 &about = windows.form3();
    struct Case
    {
        const char *object;
        std::string description;
    };
    const std::vector<Case> labels = {
        {"Label1", "Name des Autors"},
        {"Label2", "E-Mail-Adresse des Autors; kein Link"},
        {"Label3", "Link: ein Klick öffnet die Webseite des Autors im Browser"},
    };
    for (const Case &c : labels) {
        SCOPED_TRACE(c.object);
        auto *widget = about.findChild<QLabel *>(c.object);
        ASSERT_NE(widget, nullptr);
        // The name is the whole line, author, address or web page included.
        EXPECT_EQ(QString::fromStdString(nameOf(widget)), widget->text());
        EXPECT_EQ(descriptionOf(widget), c.description);
    }
    QWidget *close = about.findChild<QPushButton *>("Button1");
    EXPECT_EQ(nameOf(close), "Schließen");
    EXPECT_EQ(descriptionOf(close), "Schließt das Fenster About und zeigt wieder das Hauptfenster");
}

TEST_F(Accessibility, DrawingWindowDescribesWhatItShows)
{
    using Step = std::function<void(Accessibility &)>;
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        std::string expected;
    };
    auto fields = [](std::initializer_list<const char *> texts) {
        std::vector<const char *> copy(texts);
        return [copy](Accessibility &t) {
            int number = 1;
            for (const char *text : copy)
                t.edit(number++)->setText(QString::fromUtf8(text));
        };
    };
    auto press = [](const char *button) { return [button](Accessibility &t) { t.click(button); }; };
    auto closeDrawing = [](Accessibility &t) { t.form2().close(); };
    const auto line = fields({"0", "0", "0", "0", "1", "0", "10"});
    // f(x) = x at faktor 10 in the normal preset; f' is 1.
    const std::string f = "f schwarz: Nullstelle bei x = 0";
    const std::string f1 = "f' rot: waagerecht bei y = 1";
    const std::string scale = "1 Einheit = 10 Pixel, sichtbar von x = -30.1 bis 29.3";
    const std::string fullScreen = "f''' grün: liegt auf der x-Achse. f'' türkis: liegt auf der "
                                   "x-Achse. f' rot: waagerecht bei y = 1";
    const std::string fullScreenScale = "1 Einheit = 10 Pixel, sichtbar von x = -51.6 bis 50.7";
    const std::vector<Case> cases = {
        {"before any plot", {}, "leer"},
        {"f'", {line, press("Button4")}, f1 + ". " + scale},
        {"curves pile up",
         {line, press("Button1"), press("Button4")},
         f + ". " + f1 + ". " + scale},
        {"a curve plotted again is named once",
         {line, press("Button1"), press("Button1")},
         f + ". " + scale},
        {"Clear", {line, press("Button1"), press("Button2")}, "leer"},
        {"FullScreen",
         {line, press("Button1"), press("Button12")},
         fullScreen + ". " + f + ". " + fullScreenScale},
        {"FullScreen with a bad Edit6 ends after f'",
         {fields({"0", "0", "0", "0", "1", "x", "10"}), press("Button12")},
         fullScreen + ". " + fullScreenScale},
        {"faktor 0 leaves the axes",
         {fields({"0", "0", "0", "0", "1", "0", "0"}), press("Button1")},
         "Achsen, f nicht gezeichnet"},
        {"a negative faktor",
         {fields({"0", "0", "0", "1", "0", "0", "-20"}), press("Button11")},
         "f''' grün: liegt auf der x-Achse. 1 Einheit = 20 Pixel, um 180 Grad gedreht, sichtbar "
         "von x = 15.05 bis -14.65"},
        {"a failed read keeps what is there",
         {line, press("Button4"), fields({"a", "0", "0", "0", "1", "0", "10"}), press("Button1")},
         f1 + ". " + scale},
        {"shown again after a close it starts empty",
         {line, press("Button1"), closeDrawing, press("Button10")},
         "f'' türkis: liegt auf der x-Achse. " + scale},
        {"a new faktor, a new scale",
         {line, press("Button1"), fields({"0", "0", "0", "0", "1", "0", "5"}), press("Button1")},
         f + ". " + scale + ". " + f + ". 1 Einheit = 5 Pixel, sichtbar von x = -60.2 bis 58.6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a hidden, cleared drawing window.
        Accessibility &fresh = *this;
        fresh.form2().hide();
        fresh.click("Button2");
        ASSERT_EQ(drawingDescription(), "leer");
        for (const Step &step : c.steps)
            step(fresh);
        EXPECT_EQ(drawingDescription(), c.expected);
    }
}

} // namespace
