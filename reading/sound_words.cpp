// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/sound_words.h"

namespace kurvalon::sound_words {

// Joins the key lines into running text and words the sweep's length and the volume; listed puts
// last after the final item, not before it, and gives an empty text without last where there are
// no items.
std::string listed(std::span<const char *const> items, const char *last)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += std::string(items[i]) + (i + 1 == items.size() ? last : ", ");
    return text;
}

std::string helpWithSound(const std::string &help)
{
    return help + "; für das Ohr: " + listed(keyLines, ". ") + cues;
}

std::string sweepLength(int seconds)
{
    return "Dauer " + std::to_string(seconds) + (seconds == 1 ? " Sekunde" : " Sekunden");
}

std::string volume(int tenths)
{
    // 7 tenths become 7 * 10 = 70 percent.
    return "Lautstärke " + std::to_string(tenths * 10) + " Prozent";
}

} // namespace kurvalon::sound_words
