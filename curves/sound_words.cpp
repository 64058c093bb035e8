/*
 * Builds the German phrases about sound, with numbers set into them.
 */
#include "curves/sound_words.h"

namespace kurvalon::sound_words {

std::string helpWithSound(const std::string &help)
{
    return help + "; für das Ohr: " + keys + ". " + cues;
}

std::string sweepLength(int seconds)
{
    // Only exactly 1 takes the singular: 0 gives "0 Sekunden".
    return "Dauer " + std::to_string(seconds) + (seconds == 1 ? " Sekunde" : " Sekunden");
}

std::string volume(int tenths)
{
    // 7 tenths give "Lautstärke 70 Prozent".
    return "Lautstärke " + std::to_string(tenths * 10) + " Prozent";
}

} // namespace kurvalon::sound_words
