#include "toolkit/datei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

namespace tk {

std::optional<std::string> DateiLesen(const std::string& pfad) {
    QFile datei(QString::fromStdString(pfad));
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError) return std::nullopt;
    return inhalt.toStdString();
}

bool DateiSchreiben(const std::string& pfad, const std::string& inhalt) {
    QString name = QString::fromStdString(pfad);
    if (!QDir().mkpath(QFileInfo(name).absolutePath())) return false;
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // commit() alone does not see a failure of its own final flush (Qt 6.4)
    // and would put a cut-off file in place of the old one.
    if (datei.write(inhalt.data(), static_cast<qint64>(inhalt.size())) != static_cast<qint64>(inhalt.size()) ||
        !datei.flush())
        return false;  // the unfinished temporary file goes with `datei`
    return datei.commit();
}

bool VerzeichnisBeschreibbar(const std::string& verzeichnis) {
    QTemporaryFile probe(QDir(QString::fromStdString(verzeichnis)).filePath("probe-XXXXXX"));
    return probe.open();  // removed again when probe goes
}

std::string Programmverzeichnis() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string Benutzerdatenverzeichnis() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::string GueltigesUtf8(std::string_view text) {
    // A leading U+FEFF is part of the text, not a byte order mark to drop.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return QString(utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))).toStdString();
}

}  // namespace tk
