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
QByteArray ziffern(double pixel) { return QByteArray::number(std::lround(pixel)); }

const std::string& name(const Control& c) {
    const Design& d = c.design();
    return !d.caption.empty() ? d.caption : !d.picture.empty() ? d.picture : d.tag;
}

// The last line of a text box with text in it that shows whole.
QByteArray letzteGanzeZeile(const QPlainTextEdit& box) {
    QString letzte;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine zeile = b.layout()->lineAt(i);
            QTextCursor ort(b);
            ort.setPosition(b.position() + zeile.textStart());
            if (box.cursorRect(ort).bottom() >= box.viewport()->height()) return letzte.toUtf8();
            const QString text = b.text().mid(zeile.textStart(), zeile.textLength());
            if (!text.trimmed().isEmpty()) letzte = text;
        }
    return letzte.toUtf8();
}
}  // namespace

void steuerelementeAusgeben(const Screen& screen) {
    static const QString pfad = qEnvironmentVariable("KRINGLO_STEUERELEMENTE");
    Fenster* fenster = Zugang::fenster(screen);
    if (pfad.isEmpty() || !fenster) return;
    const double verhaeltnis = fenster->devicePixelRatioF();
    // In device pixels of the screen, which Qt counts from the monitor's corner.
    const QRect monitor = fenster->screen() ? fenster->screen()->geometry() : QRect();
    const QRect client =
        geraetepixel(QRect(fenster->mapToGlobal(QPoint(0, 0)), fenster->size()), {monitor, verhaeltnis});
    QByteArray block = "=\t" + QByteArray::fromStdString(screen.design().caption) + '\t' +
                       QByteArray::number(client.x()) + '\t' + QByteArray::number(client.y()) + '\t' +
                       QByteArray::number(client.width()) + '\t' + QByteArray::number(client.height()) + '\t' +
                       (fenster->isActiveWindow() ? "1" : "0") + '\n';
    for (const Control* c : Zugang::controls(screen)) {
        const QWidget* w = Zugang::widget(*c);
        if (!w) continue;
        const QPoint ort = w->mapTo(fenster, QPoint(0, 0));
        block += QByteArray::fromStdString(name(*c)) + '\t' + ziffern(ort.x() * verhaeltnis) + '\t' +
                 ziffern(ort.y() * verhaeltnis) + '\t' + ziffern(w->width() * verhaeltnis) + '\t' +
                 ziffern(w->height() * verhaeltnis) + '\t' + (w->isVisibleTo(fenster) ? "1" : "0") + '\t' +
                 (w == fenster->focusWidget() ? "1" : "0");
        if (const auto* box = qobject_cast<const QPlainTextEdit*>(w)) block += '\t' + letzteGanzeZeile(*box);
        block += '\n';
    }
    // One write per block, so that a script never reads half of one.
    QFile datei(pfad);
    if (datei.open(QIODevice::Append)) datei.write(block);
}

void fokusAusgeben() {
    if (qEnvironmentVariableIsEmpty("KRINGLO_STEUERELEMENTE")) return;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* jetzt) {
        if (auto* fenster = jetzt ? qobject_cast<Fenster*>(jetzt->window()) : nullptr; fenster && fenster->isVisible())
            steuerelementeAusgeben(fenster->seite());
    });
}

}  // namespace tk::detail
