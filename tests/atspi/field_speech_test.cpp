// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

// What Orca says when Tab enters a field: the field's name, then its whole value, once, for any
// value. Runs only with Orca listening (KURVALON_ORCA_LOG, tests/atspi/orca_check.sh); the field's
// text is written through AT-SPI, and the keys come through the X server as the user's do.

#include "tests/atspi/program_on_the_bus.h"

#include "tests/x11/input.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace atspi_client;

// What Orca has said since a point of its debug file, an utterance each.
class Utterances
{
public:
    explicit Utterances(std::string path)
        : path(std::move(path))
    {
    }

    // From here on.
    void mark() { from = read().size(); }

    // Orca's debug file has a line "hh:mm:ss.micro - SPEECH OUTPUT: 'text'" for each, and may
    // repeat a line.
    std::vector<std::string> since() const
    {
        const std::string text = read().substr(from);
        const std::string start = " - SPEECH OUTPUT: '";
        std::vector<std::string> said;
        std::vector<std::string> lines;
        std::size_t begin = 0;
        while (begin < text.size()) {
            std::size_t end = text.find('\n', begin);
            if (end == std::string::npos)
                break;
            const std::string line = text.substr(begin, end - begin);
            begin = end + 1;
            const std::size_t at = line.find(start);
            const std::size_t close = line.find('\'', at + start.size());
            if (at == std::string::npos || close == std::string::npos
                || std::find(lines.begin(), lines.end(), line) != lines.end())
                continue;
            lines.push_back(line);
            said.push_back(line.substr(at + start.size(), close - at - start.size()));
        }
        return said;
    }

private:
    std::string read() const
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::string path;
    std::size_t from = 0;
};

class FieldsHeard : public ProgramOnTheBus
{
protected:
    void SetUp() override
    {
        ProgramOnTheBus::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const char *log = std::getenv("KURVALON_ORCA_LOG");
        if (!log)
            GTEST_SKIP() << "no Orca listening (tests/atspi/orca_check.sh runs one)";
        orca.emplace(log);
        start();
    }

    // Waits until Orca has said nothing more for a while.
    std::vector<std::string> quietAgain()
    {
        std::size_t count = 0;
        auto last = Clock::now();
        spinUntil(
            [&] {
                const std::size_t now = orca->since().size();
                if (now != count) {
                    count = now;
                    last = Clock::now();
                }
                return Clock::now() - last > std::chrono::milliseconds(1200);
            },
            std::chrono::seconds(8));
        return orca->since();
    }

    std::optional<Utterances> orca;
};

TEST_F(FieldsHeard, TabIntoAFieldSaysItsNameThenItsWholeValueOnce)
{
    const std::string before = "Konstantes Glied a0";
    const std::string name = "Faktor: Pixel je Einheit";
    AtspiAccessible *found = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (found = findNamed("text", name)) != nullptr; },
                          std::chrono::seconds(10)));
    const Held field(found);
    const struct
    {
        const char *name;
        std::string value;
    } cases[] = {
        {"two digits", "50"}, {"one digit", "7"},
        {"negative", "-1"},   {"forty digits", "1234567890123456789012345678901234567890"},
        {"empty", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeText(field.get(), c.value)) << "no editable text";
        ASSERT_TRUE(clickOnNamed("text", before));
        quietAgain();
        orca->mark();
        x11::pressKey(display, XK_Tab);
        const std::vector<std::string> said = quietAgain();
        std::string all;
        for (const std::string &utterance : said)
            all += (all.empty() ? "" : " | ") + utterance;
        std::printf("Tab into %s holding \"%s\": %s\n", name.c_str(), c.value.c_str(), all.c_str());
        // The name first, after Orca's echo of the key; the value after it, whole, and once.
        const auto first = std::find_if(said.begin(), said.end(), [](const std::string &text) {
            return text.rfind("tab", 0) != 0;
        });
        ASSERT_NE(first, said.end()) << all;
        EXPECT_EQ(first->rfind(name, 0), 0u) << all;
        if (!c.value.empty()) {
            const auto times = std::count_if(first + 1, said.end(), [&](const std::string &text) {
                return text.find(c.value) != std::string::npos;
            });
            EXPECT_EQ(times, 1) << all;
            EXPECT_EQ(all.find(c.value), all.rfind(c.value)) << all;
        }
    }
}

} // namespace
