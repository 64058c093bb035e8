// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

class QUrl;

// Hands a web address to the user's browser. A seam, so that tests count the requests instead of
// starting a browser.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url) = 0;
};

// The desktop's way: QDesktopServices (on Linux the desktop's opener). The result is ignored.
class DesktopUrlOpener final : public UrlOpener
{
public:
    void open(const QUrl &url) override;
};
