// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every header of the toolkit's inside (the Qt side, the SVG reader, the
// platform parts, the test driver) includes this first. The build defines the
// mark for the toolkit itself and for tests; game code, which sees only the
// headers under schnittstelle/tk/, stops here with a word instead of reaching in.
#ifndef KRINGLO_TOOLKIT_INNEN
#error "a header of the toolkit's inside: game code includes the tk/ headers only"
#endif
