// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// The drawing window's sound against the sound server as it behaves beside a user's keys: a held
// H, the stream after the sound, a server that never answers and one that plays late. The
// private PulseAudio of tests/sound/run_sound.sh plays and its null sink's monitor is recorded;
// without it those tests skip. The server that never answers is the test's own socket, so that
// test runs everywhere.

#include "tests/gui/reading_sound_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace reading_sound_test;
using Clock = SoundRecording::Clock;

const Key homeKey {Qt::Key_Home, false, XK_Home};
const char *const endOfX = "f, schwarz. x = 5,86: y = 5,86, oberhalb des Bildes, rechter Rand";

class ReadingSoundServerTest : public ReadingSoundTest
{
protected:
    void plotX()
    {
        setFields({"0", "0", "0", "0", "1", "0", "50"}); // x
        ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
    }

    // Away from the right edge, where the sweep ends and says so; the step's tone is over
    // before the next recording starts.
    void goHome()
    {
        press(homeKey);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const auto at = point().curveReading().marker();
            return at && at->column == 0;
        }));
        QTest::qWait(150);
    }

    // The private server's playback streams, as pactl lists them.
    static int sinkInputs()
    {
        QProcess pactl;
        pactl.start(
            QStringLiteral("pactl"),
            {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(5000))
            return -1;
        return static_cast<int>(pactl.readAllStandardOutput().count('\n'));
    }
};

// Counts the drawing window's presses of H, repeats included, so that the test knows the X server
// repeated the key.
class PressCounter : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_H)
            ++presses;
        return false;
    }
};

// H as Qt delivers a repeat where its look-ahead missed the repeat's press (it reads the X
// server's events in a thread of its own, and on a loaded machine the press can come late): a
// release and a press of the same moment, neither marked a repeat. The X server cannot be made to
// split them, so they are sent to the window as Qt sends them.
void sendRepeatsAsQtMayMissThem(int repeats)
{
    auto send = [](QEvent::Type type, quint64 at) {
        QKeyEvent key(type, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"));
        key.setTimestamp(at);
        QWidget *to = QApplication::focusWidget();
        QApplication::sendEvent(to ? to : QApplication::activeWindow(), &key);
    };
    quint64 at = 1000;
    send(QEvent::KeyPress, at);
    QTest::qWait(600);
    at += 600;
    for (int repeat = 0; repeat < repeats; ++repeat, at += 40) {
        send(QEvent::KeyRelease, at);
        send(QEvent::KeyPress, at);
        QTest::qWait(40);
    }
    send(QEvent::KeyRelease, at + 20);
}

TEST_F(ReadingSoundServerTest, AHeldHPlaysOneSweep)
{
    const auto monitor = SoundRecording::monitor();
    if (!monitor || !window_system::hasWindowManager())
        GTEST_SKIP() << "needs the private sound server and X key repeat: tests/sound/run_sound.sh";
    ASSERT_NO_FATAL_FAILURE(plotX());
    struct Hold
    {
        const char *name;
        std::function<void(SoundRecording &)> hold;
    };
    const std::vector<Hold> holds = {
        {"the X server repeats it",
         [](SoundRecording &recording) {
             window_system::setKey(XK_h, true);
             recording.recordFor(1500ms);
             window_system::setKey(XK_h, false);
         }},
        {"Qt takes the repeats for presses",
         [](SoundRecording &) { sendRepeatsAsQtMayMissThem(22); }},
    };
    for (const Hold &hold : holds) {
        SCOPED_TRACE(hold.name);
        ASSERT_NO_FATAL_FAILURE(goHome());
        PressCounter counter;
        form2().installEventFilter(&counter);
        SoundRecording recording(*monitor);
        ASSERT_TRUE(recording.waitUntilAttached()) << "parec delivers nothing";
        // The recorder's first piece can hold the end of the step's tone.
        recording.recordFor(100ms);
        const auto before = static_cast<std::ptrdiff_t>(recording.samples().size());
        hold.hold(recording);
        EXPECT_TRUE(waitToHear(endOfX, 8000)) << "heard at the end: " << heardName();
        recording.recordUntilQuiet(kurvalon::soundRate / 20);
        form2().removeEventFilter(&counter);
        EXPECT_GE(counter.presses, 10) << "the key was repeated";

        const std::vector<float> all = recording.samples();
        const auto bursts = SoundRecording::soundBursts({all.begin() + before, all.end()},
                                                        kurvalon::soundRate / 50);
        ASSERT_EQ(bursts.size(), 1u) << "one sound, without a gap";
        const std::int64_t length = bursts.front().second - bursts.front().first;
        // The whole sweep once, of which the monitor can lose the first millisecond or so.
        EXPECT_LE(length, kurvalon::sweepFrames);
        EXPECT_GE(length, kurvalon::sweepFrames - kurvalon::soundRate / 100);
    }
}

TEST_F(ReadingSoundServerTest, OnceTheSoundHasPlayedItsStreamGoesSoTheDeviceCanSleep)
{
    const auto monitor = SoundRecording::monitor();
    if (!monitor)
        GTEST_SKIP() << "no private sound server: tests/sound/run_sound.sh";
    ASSERT_NO_FATAL_FAILURE(plotX());
    ASSERT_EQ(sinkInputs(), 0);
    const Key leftKey {Qt::Key_Left, false, XK_Left};
    struct Sound
    {
        const char *name;
        Key key;
        std::function<bool()> played;
    };
    const std::vector<Sound> sounds = {
        {"the sweep", hKey, [&] { return heardName() == endOfX; }},
        // A step back from the right edge, where the sweep ended.
        {"a step", leftKey,
         [&] {
             const auto at = point().curveReading().marker();
             return at && at->column == 593 && heardName() != endOfX;
         }},
    };
    for (const Sound &sound : sounds) {
        SCOPED_TRACE(sound.name);
        press(sound.key);
        ASSERT_TRUE(QTest::qWaitFor(sound.played, 8000)) << "heard: " << heardName();
        // A playback stream of the program's is there while the sound plays or right after, and
        // gone a moment after its end: an uncorked stream keeps the sink from suspending.
        const bool gone = QTest::qWaitFor([] { return sinkInputs() == 0; }, 3000);
        EXPECT_TRUE(gone) << sinkInputs() << " playback streams left";
    }
}

TEST_F(ReadingSoundServerTest, AServerThatNeverAnswersIsToldAlsoWhenAKeyStopsTheSound)
{
    // A socket that takes the connection (in its backlog) and never says a word.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray path = folder.filePath(QStringLiteral("native")).toLocal8Bit();
    const int silent = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(silent, 0);
    struct Close
    {
        int socket;
        ~Close() { close(socket); }
    } closeSilent {silent};
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(silent, 8), 0);
    const SoundServerAddress silentServer("unix:" + path);

    setFields({"0", "0", "0", "1", "0", "-1", "50"}); // x^2 - 1
    ASSERT_NO_FATAL_FAILURE(plotToDrawingWindow("Button1"));
    const Clock::time_point sent = Clock::now();
    press(hKey);
    QTest::qWait(300);
    press(rightKey);
    EXPECT_TRUE(waitToHear("f, schwarz. x = 0,00: Tiefpunkt bei x = 0,00, y = -1"))
        << "heard: " << heardName();
    ASSERT_TRUE(waitToHear(ReadingSound::noOutput, 4000)) << "heard: " << heardName();
    EXPECT_GE(Clock::now() - sent, 1900ms) << "the server had its 2 s";
}

TEST_F(ReadingSoundServerTest, ThePointFollowsWhatTheServerPlaysWhenItIsHeldBack)
{
    const auto monitor = SoundRecording::monitor();
    const char *pid = std::getenv("KURVALON_SOUND_SERVER_PID");
    if (!monitor || !pid)
        GTEST_SKIP() << "no private sound server to hold back: tests/sound/run_sound.sh";
    const auto server = static_cast<pid_t>(std::atoi(pid));
    // The server goes on, whatever the test does.
    struct GoOn
    {
        pid_t server;
        ~GoOn() { kill(server, SIGCONT); }
    } goOn {server};
    ASSERT_NO_FATAL_FAILURE(plotX());
    const auto columns
        = static_cast<std::int64_t>(point().curveReading().soundInput().columns.size());

    // The server is stopped for `lasting` from `after` the key on, or, with a duty, in turns:
    // stopped for 30 ms of every 40 ms in that time, as a server on a loaded core plays.
    struct Hold
    {
        const char *name;
        Clock::duration after; // the key
        Clock::duration lasting;
        bool inTurns;
    };
    const std::vector<Hold> holds = {
        {"the stream starts late", 0ms, 700ms, false},
        {"the server stalls while it plays", 1000ms, 700ms, false},
        {"the server is slow from the key on", 0ms, 1500ms, true},
    };
    for (const Hold &hold : holds) {
        SCOPED_TRACE(hold.name);
        ASSERT_NO_FATAL_FAILURE(goHome());
        SoundRecording recording(*monitor);
        ASSERT_TRUE(recording.waitUntilAttached()) << "parec delivers nothing";
        // The recorder's first piece can hold the end of the step's tone.
        recording.recordFor(100ms);
        const auto before = static_cast<std::ptrdiff_t>(recording.samples().size());
        const Clock::time_point sent = Clock::now();
        press(hKey);
        if (hold.after == 0ms)
            kill(server, SIGSTOP);
        bool stopped = hold.after == 0ms;
        bool resumed = false;
        std::vector<std::pair<Clock::time_point, std::int64_t>> moves;
        const bool ended = QTest::qWaitFor(
            [&] {
                const Clock::duration since = Clock::now() - sent;
                if (!resumed && since >= hold.after + hold.lasting) {
                    kill(server, SIGCONT);
                    resumed = true;
                } else if (!resumed && since >= hold.after) {
                    const bool stop = !hold.inTurns || (since - hold.after) % 40ms < 30ms;
                    if (stop != stopped)
                        kill(server, stop ? SIGSTOP : SIGCONT);
                    stopped = stop;
                }
                if (const auto at = point().curveReading().marker())
                    if (moves.empty() || moves.back().second != at->column)
                        moves.emplace_back(Clock::now(), at->column);
                return heardName() == endOfX;
            },
            10000);
        kill(server, SIGCONT);
        EXPECT_TRUE(ended) << "heard at the end: " << heardName();
        recording.recordUntilQuiet(kurvalon::soundRate / 20);

        const std::vector<float> all = recording.samples();
        const auto bursts = SoundRecording::soundBursts({all.begin() + before, all.end()},
                                                        kurvalon::soundRate / 50);
        ASSERT_EQ(bursts.size(), 1u) << "one sound, without a gap";
        const std::int64_t start = before / 2 + bursts.front().second + 1 - kurvalon::sweepFrames;
        ASSERT_FALSE(moves.empty());
        EXPECT_EQ(moves.back().second, columns - 1);
        // At each move the point is where the recorder had got the sound to: never more than a
        // twentieth of the sweep (150 ms) ahead of it, nor a tenth behind. The recorder's pieces
        // reach this event loop up to a few tens of milliseconds late, and at once where the
        // server catches up after a stall: what came within 100 ms counts as there.
        double ahead = 0;
        auto columnAt = [&](Clock::time_point moment) {
            const std::int64_t heard = recording.framesBy(moment) - start;
            return static_cast<double>(kurvalon::sweepColumnAt(std::max<std::int64_t>(heard, 0),
                                                               static_cast<std::size_t>(columns)));
        };
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const auto [moment, column] = moves[i];
            const double by = static_cast<double>(column) - columnAt(moment + 100ms);
            ahead = std::max(ahead, by);
            EXPECT_LE(by, static_cast<double>(columns) / 20) << "move " << i << " ahead";
            EXPECT_GE(static_cast<double>(column) - columnAt(moment),
                      -static_cast<double>(columns) / 10)
                << "move " << i << " behind";
        }
        std::printf("%s: the point at most %.0f columns of %lld ahead of the recorder\n", hold.name,
                    ahead, static_cast<long long>(columns));
    }
}

} // namespace
