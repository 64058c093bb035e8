// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include "curves/curve_model.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kurvalon {

// Field texts by number; every field read is logged so a test sees the order and where it stops.
class MapFields
{
public:
    explicit MapFields(std::map<int, std::string> texts)
        : texts(std::move(texts))
    {
    }

    FieldReader reader()
    {
        return [this](int field) {
            read.push_back(field);
            return texts.at(field);
        };
    }
    const std::vector<int> &fieldsRead() const { return read; }

private:
    std::map<int, std::string> texts;
    std::vector<int> read;
};

} // namespace kurvalon
