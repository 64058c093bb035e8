// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

class QApplication;

namespace kurvalon {

// Tab into a field is heard as its name, then its whole value, once. Qt's line edit selects its
// text on a focus by Tab in its focus-in event, before Qt tells assistive technology that the
// field has the focus, so a screen reader heard the selection first, of a field it did not yet
// know ("50", "ausgewählt"), and then the field with its value again. Those selection and caret
// events of a field entered so are not passed on: the focus event that follows says the field
// with its selected text, which stays what the field reports when asked. Installing twice adds
// nothing.
void installFieldFocusSpeech(QApplication &application);

} // namespace kurvalon
