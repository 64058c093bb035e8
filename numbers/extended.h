// SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
// SPDX-License-Identifier: MIT

#pragma once

#include <limits>

// The exact power-rule products and the trace's arithmetic rely on the 80-bit extended format.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "Kurvalon needs long double with a 64-bit significand (x87 extended)");
