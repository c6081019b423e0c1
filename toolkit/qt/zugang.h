// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the Qt side of the toolkit reaches the plumbing of screens, controls and
// pictures: the views behind them, the drivers and the test driver.
#include "../innen.h"

#include <string>
#include <vector>

#include "qt/ansichten.h"
#include "qt/fenster.h"
#include "svg/svgbild.h"
#include "tk/bild.h"
#include "tk/control.h"
#include "tk/screen.h"

namespace tk {

// Code touched a control or timer of an unloaded screen: a reporter that a test
// installed hears it; without one, debug builds abort and others carry on safely.
void meldeVerletzung(const std::string& was);

namespace detail {

struct Zugang {
    // Nothing while the screen is unloaded.
    static QWidget* widget(const Control& c) { return c.ansicht_ ? &c.ansicht_->widget() : nullptr; }
    static Fenster* fenster(const Screen& s) { return s.fenster_; }
    static Screen& screen(const Control& c) { return c.screen_; }

    static const std::vector<Control*>& controls(const Screen& s) { return s.controls_; }
    static Ansicht* ansicht(const Control& c) { return c.ansicht_; }
    // The controls that stand where the design puts them (not in a box).
    static std::vector<const Control*> feste(const Screen& s) { return sonstDieDesFensters(s, s.feste_); }
    // The order a screen reader reads the controls of the window in: the
    // screen's own, else the design's (the controls in a box are the box's).
    static std::vector<const Control*> lesefolge(const Screen& s) { return sonstDieDesFensters(s, s.lesefolge_); }
    static bool vorne(const Screen& s) { return s.vorne(); }
    static bool verdeckt(const Screen& s) { return s.fenster_ && s.fenster_->verdeckt(); }
    static const SvgBild& svg(const Bild& b) { return b.quelle(); }

    // What the views need of their controls: the values without the loaded check
    // (a view lives only while its screen is loaded), their making, a box's children.
    template <class T>
    static const T& wert(const Eigenschaft<T>& e) {
        return Control::wert(e);
    }
    static Ansicht* ansichtBauen(Control& c, Ansichtsbauer& b) { return c.ansichtBauen(b); }
    static void ansichtSetzen(Control& c, Ansicht* a) { c.ansicht_ = a; }
    static const std::vector<Control*>& kinder(const PictureBox& b) { return b.kinder_; }

    // What the widgets report.
    static void geklickt(Control& c) { c.geklickt(); }
    static void textVomWidget(TextBox& box, const std::string& text) { box.textVomWidget(text); }
    static void wertVomWidget(CheckBox& box, bool wert) { box.wertVomWidget(wert); }
    static void tasteEmpfangen(Screen& s, int keyCode) { s.tasteEmpfangen(keyCode); }
    static void groesseEmpfangen(Screen& s, float breite, float hoehe) { s.groesseEmpfangen(breite, hoehe); }
    static void schliessenEmpfangen(Screen& s) { s.schliessenEmpfangen(); }

private:
    // `liste` where the screen gives one, else its controls that are not in a box, in design order.
    static std::vector<const Control*> sonstDieDesFensters(const Screen& s, const std::vector<Control*>& liste) {
        std::vector<const Control*> gewaehlt(liste.begin(), liste.end());
        if (gewaehlt.empty())
            for (const Control* c : s.controls_)
                if (!c->box_) gewaehlt.push_back(c);
        return gewaehlt;
    }
};

}  // namespace detail
}  // namespace tk
