// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/steuerelemente.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <cmath>

#include "qt/zoom.h"
#include "qt/zugang.h"

namespace tk::detail {

namespace {
QString& berichtsdatei() {
    static QString datei;
    return datei;
}

// A window's block is due at the next turn of the event loop.
constexpr const char* Ansteht = "kringloBerichtSteht";

// Rounds to the nearest whole pixel: x = 101 at a ratio of 1.25 is 126.25 and becomes "126".
QByteArray ziffern(double pixel) { return QByteArray::number(std::lround(pixel)); }

// On one line of the report, without its tabs.
QByteArray einzeilig(const QString& text) {
    QByteArray aus;
    for (const char c : text.toUtf8()) {
        switch (c) {
            case '\\': aus += "\\\\"; break;
            case '\t': aus += "\\t"; break;
            case '\n': aus += "\\n"; break;
            case '\r': aus += "\\r"; break;
            default: aus += c;
        }
    }
    return aus;
}
QByteArray einzeilig(const std::string& text) { return einzeilig(QString::fromStdString(text)); }

// What the control shows as its name: its caption, its picture, else its tag.
std::string name(const Control& c) {
    std::string gezeigt;
    if (const auto* l = dynamic_cast<const Label*>(&c)) gezeigt = Zugang::wert(l->Caption);
    if (const auto* b = dynamic_cast<const Button*>(&c)) gezeigt = Zugang::wert(b->Caption);
    if (const auto* k = dynamic_cast<const CheckBox*>(&c)) gezeigt = Zugang::wert(k->Caption);
    if (const auto* i = dynamic_cast<const Image*>(&c)) gezeigt = Zugang::wert(i->Picture).name();
    return !gezeigt.empty() ? gezeigt : Zugang::wert(c.Tag);
}

// The last line of a text box with text in it that shows whole.
QString letzteGanzeZeile(const QPlainTextEdit& box) {
    QString letzte;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine zeile = b.layout()->lineAt(i);
            QTextCursor ort(b);
            ort.setPosition(b.position() + zeile.textStart());
            if (box.cursorRect(ort).bottom() >= box.viewport()->height()) return letzte;
            const QString text = b.text().mid(zeile.textStart(), zeile.textLength());
            if (!text.trimmed().isEmpty()) letzte = text;
        }
    return letzte;
}
}  // namespace

void steuerelementeBerichten(const QString& datei) {
    static bool verbunden = false;
    berichtsdatei() = datei;
    if (datei.isEmpty() || verbunden) return;
    verbunden = true;
    // A block for a shown screen whenever the keyboard moves within it.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* jetzt) {
        if (auto* fenster = jetzt ? qobject_cast<Fenster*>(jetzt->window()) : nullptr; fenster && fenster->isVisible())
            steuerelementeAusgeben(fenster->seite());
    });
}

void steuerelementeAusgeben(const Screen& screen) {
    const QString& pfad = berichtsdatei();
    Fenster* fenster = Zugang::fenster(screen);
    if (pfad.isEmpty() || !fenster) return;
    fenster->setProperty(Ansteht, false);
    const double verhaeltnis = fenster->devicePixelRatioF();
    // In device pixels of the screen, which Qt counts from the monitor's corner.
    const QRect monitor = fenster->screen() ? fenster->screen()->geometry() : QRect();
    const QRect client =
        geraetepixel(QRect(fenster->mapToGlobal(QPoint(0, 0)), fenster->size()), {monitor, verhaeltnis});
    QByteArray block = "=\t" + einzeilig(screen.design().caption) + '\t' + QByteArray::number(client.x()) + '\t' +
                       QByteArray::number(client.y()) + '\t' + QByteArray::number(client.width()) + '\t' +
                       QByteArray::number(client.height()) + '\t' +
                       (fenster->isActiveWindow() ? "1" : "0") + '\n';
    for (const Control* c : Zugang::controls(screen)) {
        const QWidget* w = Zugang::widget(*c);
        if (!w) continue;
        const QPoint ort = w->mapTo(fenster, QPoint(0, 0));
        block += einzeilig(name(*c)) + '\t' + ziffern(ort.x() * verhaeltnis) + '\t' + ziffern(ort.y() * verhaeltnis) +
                 '\t' + ziffern(w->width() * verhaeltnis) + '\t' + ziffern(w->height() * verhaeltnis) + '\t' +
                 (w->isVisibleTo(fenster) ? "1" : "0") + '\t' + (w == fenster->focusWidget() ? "1" : "0");
        if (const auto* box = dynamic_cast<const TextBox*>(c)) block += '\t' + einzeilig(Zugang::wert(box->Text));
        if (const auto* box = qobject_cast<const QPlainTextEdit*>(w)) block += '\t' + einzeilig(letzteGanzeZeile(*box));
        block += '\n';
    }
    // One write per block, so that a script never reads half of one.
    QFile datei(pfad);
    if (datei.open(QIODevice::Append)) datei.write(block);
}

void gezeigtGeaendert(const Control& control, Aspekt aspekt) {
    if (berichtsdatei().isEmpty()) return;  // the game's own run: nothing to do on every catch
    Fenster* fenster = Zugang::fenster(Zugang::screen(control));
    const QWidget* w = Zugang::widget(control);
    if (!fenster || !w || !fenster->isVisible() || fenster->property(Ansteht).toBool()) return;
    // What a hidden control says is not seen until it shows, which writes a block.
    if (aspekt != Aspekt::Sichtbar && !w->isVisibleTo(fenster)) return;
    fenster->setProperty(Ansteht, true);
    QMetaObject::invokeMethod(
        fenster,
        [fenster] {
            // A window hidden meanwhile writes nothing, but must not keep its mark:
            // else no change of its would be reported again.
            const bool ansteht = fenster->property(Ansteht).toBool();
            fenster->setProperty(Ansteht, false);
            if (ansteht && fenster->isVisible()) steuerelementeAusgeben(fenster->seite());
        },
        Qt::QueuedConnection);
}

}  // namespace tk::detail
