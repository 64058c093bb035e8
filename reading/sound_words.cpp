// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#include "reading/sound_words.h"

#include <iterator>

namespace kurvalon::sound_words {

std::string helpWithSound(const std::string &help)
{
    std::string text = help + "; für das Ohr: ";
    for (const char *line : keyLines)
        text += std::string(line) + (line == keyLines[std::size(keyLines) - 1] ? ". " : ", ");
    return text + cues;
}

std::string sweepLength(int seconds)
{
    return "Dauer " + std::to_string(seconds) + (seconds == 1 ? " Sekunde" : " Sekunden");
}

std::string volume(int tenths)
{
    return "Lautstärke " + std::to_string(tenths * 10) + " Prozent";
}

} // namespace kurvalon::sound_words
