# SPDX-FileCopyrightText: 2026 die Kurvalon-Entwickler
# SPDX-License-Identifier: MIT
# Read by CTest: the X servers that tests/gui/run_on_x11.sh started, as the resources the x11
# tests take one of. Any other run has none, and the tests' resource groups are left unused.
if(DEFINED ENV{KURVALON_DISPLAYS_FILE})
    set(CTEST_RESOURCE_SPEC_FILE "$ENV{KURVALON_DISPLAYS_FILE}")
endif()
