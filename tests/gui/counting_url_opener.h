// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "about/url_opener.h"

#include <QUrl>

#include <vector>

// Records the web-page requests instead of starting a browser.
class CountingUrlOpener final : public UrlOpener
{
public:
    void open(const QUrl &url) override { requests.push_back(url); }
    std::vector<QUrl> requests;
};
