// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every header of the test driver includes this first: only tests and
// benchmarks, which link the driver, get the mark; the program never does.
#ifndef KRINGLO_TESTTREIBER
#error "a header of the test driver: only tests and benchmarks include it"
#endif

#include "../innen.h"
