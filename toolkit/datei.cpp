// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/datei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tk {

namespace {

std::function<void(Schreibmoment)> schreibbeobachter;

void Moment(Schreibmoment m) {
    if (schreibbeobachter) schreibbeobachter(m);
}

}  // namespace

std::optional<std::string> DateiLesen(const std::string& pfad, size_t hoechstens) {
    QFile datei;
#ifdef Q_OS_UNIX
    // Opened without waiting (a FIFO would wait for a writer for good), and
    // its kind checked on what was opened, not on what the path was before.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat art {};
    if (::fstat(fd, &art) != 0 || !S_ISREG(art.st_mode) ||
        !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    datei.setFileName(QString::fromStdString(pfad));
    if (!QFileInfo(datei.fileName()).isFile() || !datei.open(QIODevice::ReadOnly)) return std::nullopt;
#endif
    QByteArray inhalt = datei.read(static_cast<qint64>(hoechstens));
    if (datei.error() != QFileDevice::NoError) return std::nullopt;
    return inhalt.toStdString();
}

bool DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
    const QString name = QString::fromStdString(pfad);
    const QFileInfo ziel(name);
    if ((ziel.exists() || ziel.isSymLink()) && !ziel.isFile()) return false;
    if (!QDir().mkpath(ziel.absolutePath())) return false;
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // commit() alone does not see a failure of its own final flush (Qt 6.4)
    // and would put a cut-off file in place of the old one.
    const qint64 laenge = static_cast<qint64>(inhalt.size()), haelfte = laenge / 2;
    if (datei.write(inhalt.data(), haelfte) != haelfte) return false;  // the temporary file goes with `datei`
    Moment(Schreibmoment::HalbGeschrieben);
    if (datei.write(inhalt.data() + haelfte, laenge - haelfte) != laenge - haelfte || !datei.flush()) return false;
    Moment(Schreibmoment::Geschrieben);
    if (!datei.commit()) return false;
    Moment(Schreibmoment::Ersetzt);
    return true;
}

bool MitSperre(const std::string& pfad, const std::function<bool()>& tun) {
    const QString name = QString::fromStdString(pfad);
    if (!QDir().mkpath(QFileInfo(name).absolutePath())) return false;
    QLockFile sperre(name + ".lock");
    if (!sperre.tryLock(0)) {
        Moment(Schreibmoment::SperreBesetzt);
        // Another game saves: that takes milliseconds. A lock older than
        // QLockFile's 30 s counts as left behind even by a living process.
        if (!sperre.tryLock(10'000)) return false;
    }
    return tun();  // the lock goes with `sperre`
}

bool VerzeichnisBeschreibbar(const std::string& verzeichnis) {
    QTemporaryFile probe(QDir(QString::fromStdString(verzeichnis)).filePath("probe-XXXXXX"));
    return probe.open();  // removed again when probe goes
}

std::string Programmverzeichnis() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string Benutzerdatenverzeichnis() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void setzeSchreibbeobachter(std::function<void(Schreibmoment)> beobachter) {
    schreibbeobachter = std::move(beobachter);
}

}  // namespace tk
