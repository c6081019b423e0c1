// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Path data and point lists, and the arcs of path data as cubic curves.
#include "svg/svginnen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tk::detail::svg {

namespace {

// Numbers and flags as path data and point lists write them: a sign, a dot or
// an exponent may run one number into the next; blanks and commas stand between them.
class Zahlenleser {
public:
    // getrennt: each number ends at a blank, a comma or the end, as librsvg reads point lists.
    Zahlenleser(const Ort& ort, const QString& text, QString art, bool getrennt = false)
        : ort_(ort), t_(text), art_(std::move(art)), getrennt_(getrennt) {}

    [[noreturn]] void fehler(const QString& was) const {
        ort_.fehler(QStringLiteral("%1 %2 at \"%3\"").arg(art_, was, t_.mid(i_, 12)));
    }
    // Past blanks and commas: nothing more?
    bool amEnde() {
        while (i_ < t_.size() && (t_[i_].isSpace() || t_[i_] == u',')) ++i_;
        return i_ >= t_.size();
    }
    // The next character, where amEnde() said there is one.
    QChar naechstes() const { return t_[i_]; }
    void weiter() { ++i_; }

    double zahl() {
        amEnde();
        const qsizetype von = i_;
        if (i_ < t_.size() && (t_[i_] == u'+' || t_[i_] == u'-')) ++i_;
        bool ziffer = ziffern();
        if (i_ < t_.size() && t_[i_] == u'.') {
            ++i_;
            ziffer = ziffern() || ziffer;
        }
        if (!ziffer) {
            i_ = von;
            fehler(QStringLiteral("wants a number"));
        }
        if (i_ < t_.size() && (t_[i_] == u'e' || t_[i_] == u'E')) {
            const qsizetype e0 = i_++;
            if (i_ < t_.size() && (t_[i_] == u'+' || t_[i_] == u'-')) ++i_;
            if (!ziffern()) i_ = e0;  // "2e" is a 2 before the letter e
        }
        const double z = t_.sliced(von, i_ - von).toDouble();
        if (getrennt_ && i_ < t_.size() && !t_[i_].isSpace() && t_[i_] != u',')
            fehler(QStringLiteral("wants a blank or a comma after a number"));
        return z;
    }
    QPointF punkt() {
        const double x = zahl();
        return QPointF(x, zahl());
    }
    // An arc's flag is one digit, which may run into the next number: "a5 5 0 1010 10".
    bool flagge() {
        if (amEnde() || (t_[i_] != u'0' && t_[i_] != u'1')) fehler(QStringLiteral("wants a flag 0 or 1"));
        return t_[i_++] == u'1';
    }

private:
    bool ziffern() {
        const qsizetype von = i_;
        while (i_ < t_.size() && t_[i_].isDigit()) ++i_;
        return i_ > von;
    }

    Ort ort_;
    const QString& t_;
    QString art_;
    bool getrennt_;
    qsizetype i_ = 0;
};

// An elliptical arc from a to b as cubic curves of at most a quarter turn each.
void bogen(QPainterPath& p, QPointF a, double rx, double ry, double drehung, bool gross, bool positiv, QPointF b) {
    if (a == b) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) return p.lineTo(b);
    const double phi = drehung * std::numbers::pi / 180, c = std::cos(phi), s = std::sin(phi);
    const double dx = (a.x() - b.x()) / 2, dy = (a.y() - b.y()) / 2;
    const double x1 = c * dx + s * dy, y1 = -s * dx + c * dy;
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {  // too small for its ends: scaled up until it just fits
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double zaehler = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double nenner = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double k = std::sqrt(std::max(0.0, zaehler / nenner));
    if (gross == positiv) k = -k;
    const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
    const double cx = c * cx1 - s * cy1 + (a.x() + b.x()) / 2, cy = s * cx1 + c * cy1 + (a.y() + b.y()) / 2;
    auto winkel = [](double ux, double uy, double vx, double vy) { return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy); };
    const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry, vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
    const double start = winkel(1, 0, ux, uy);
    double weite = winkel(ux, uy, vx, vy);
    if (!positiv && weite > 0) weite -= 2 * std::numbers::pi;
    if (positiv && weite < 0) weite += 2 * std::numbers::pi;
    const int stuecke = std::max(1, static_cast<int>(std::ceil(std::fabs(weite) / (std::numbers::pi / 2) - 1e-9)));
    const double d = weite / stuecke, h = 4.0 / 3 * std::tan(d / 4);
    auto auf = [&](double x, double y) { return QPointF(cx + c * rx * x - s * ry * y, cy + s * rx * x + c * ry * y); };
    for (int i = 0; i < stuecke; ++i) {
        const double t1 = start + i * d, t2 = t1 + d;
        const QPointF p1 = auf(std::cos(t1) - h * std::sin(t1), std::sin(t1) + h * std::cos(t1));
        const QPointF p2 = auf(std::cos(t2) + h * std::sin(t2), std::sin(t2) - h * std::cos(t2));
        p.cubicTo(p1, p2, i == stuecke - 1 ? b : auf(std::cos(t2), std::sin(t2)));
    }
}

// Path data, command by command. A command letter may be left out where the
// same command follows (after M, L); relative commands add the point reached.
class Pfadleser {
public:
    Pfadleser(const Ort& ort, const QString& d) : z_(ort, d, QStringLiteral("path data")) {
        p_.setFillRule(Qt::WindingFill);
    }

    QPainterPath lesen() {
        if (z_.amEnde() || (z_.naechstes() != u'M' && z_.naechstes() != u'm'))
            z_.fehler(QStringLiteral("must begin with M"));
        while (!z_.amEnde()) {
            befehlLesen();
            const QChar art = befehl_.toUpper();
            const QPointF o = befehl_.isLower() ? jetzt_ : QPointF();
            if (geschlossen_ && art != u'M' && art != u'Z') p_.moveTo(anfang_);  // a new subpath from where the last began
            geschlossen_ = false;
            switch (art.unicode()) {
                case 'M': bewegen(o); break;
                case 'L':
                case 'H':
                case 'V': gerade(art, o); break;
                case 'C':
                case 'S': kubisch(art, o); break;
                case 'Q':
                case 'T': quadratisch(art, o); break;
                case 'A': elliptisch(o); break;
                case 'Z': schliessen(); break;
            }
            zuletzt_ = art == u'M' ? QChar(u'M') : befehl_;
        }
        return p_;
    }

private:
    // A letter, or numbers that repeat the command before.
    void befehlLesen() {
        const QChar c = z_.naechstes();
        if (c.isLetter()) {
            if (!QStringLiteral("MmLlHhVvCcSsQqTtAaZz").contains(c)) z_.fehler(QStringLiteral("has an unknown command"));
            befehl_ = c;
            z_.weiter();
        } else if (befehl_.toUpper() == u'Z') {
            z_.fehler(QStringLiteral("has numbers after Z"));
        }
    }
    void bewegen(QPointF o) {
        jetzt_ = anfang_ = z_.punkt() + o;
        p_.moveTo(jetzt_);
        befehl_ = befehl_.isLower() ? u'l' : u'L';  // more pairs are lines
    }
    void gerade(QChar art, QPointF o) {
        if (art == u'L') jetzt_ = z_.punkt() + o;
        else if (art == u'H') jetzt_.setX(z_.zahl() + o.x());
        else jetzt_.setY(z_.zahl() + o.y());
        p_.lineTo(jetzt_);
    }
    // The first control point of S mirrors the last of a C or S before it.
    void kubisch(QChar art, QPointF o) {
        const QChar vorher = zuletzt_.toUpper();
        const QPointF k1 = art == u'C' ? z_.punkt() + o
                           : (vorher == u'C' || vorher == u'S') ? 2 * jetzt_ - kontrolle_
                                                                : jetzt_;
        kontrolle_ = z_.punkt() + o;
        p_.cubicTo(k1, kontrolle_, jetzt_ = z_.punkt() + o);
    }
    // Likewise T after a Q or T.
    void quadratisch(QChar art, QPointF o) {
        const QChar vorher = zuletzt_.toUpper();
        kontrolle_ = art == u'Q' ? z_.punkt() + o
                     : (vorher == u'Q' || vorher == u'T') ? 2 * jetzt_ - kontrolle_
                                                          : jetzt_;
        p_.quadTo(kontrolle_, jetzt_ = z_.punkt() + o);
    }
    void elliptisch(QPointF o) {
        const double rx = z_.zahl(), ry = z_.zahl(), drehung = z_.zahl();
        const bool gross = z_.flagge(), positiv = z_.flagge();
        const QPointF ziel = z_.punkt() + o;
        bogen(p_, jetzt_, rx, ry, drehung, gross, positiv, ziel);
        jetzt_ = ziel;
    }
    void schliessen() {
        p_.closeSubpath();
        jetzt_ = anfang_;
        geschlossen_ = true;
    }

    Zahlenleser z_;
    QPainterPath p_;
    QPointF jetzt_, anfang_, kontrolle_;
    QChar befehl_, zuletzt_;
    bool geschlossen_ = false;
};

}  // namespace

QPainterPath pfad(const Ort& ort, const QString& d) { return Pfadleser(ort, d).lesen(); }

// Pairs of numbers; a polyline is filled as if closed.
QPainterPath punkte(const Ort& ort, const QString& text, bool geschlossen) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    Zahlenleser z(ort, text, QStringLiteral("points"), true);
    for (bool erster = true; !z.amEnde(); erster = false) {
        const double x = z.zahl();
        if (z.amEnde()) ort.fehler(QStringLiteral("points need pairs of numbers"));
        const QPointF q(x, z.zahl());
        if (erster) p.moveTo(q);
        else p.lineTo(q);
    }
    if (geschlossen && !p.isEmpty()) p.closeSubpath();
    return p;
}

}  // namespace tk::detail::svg
