// SPDX-FileCopyrightText: 2026 Kringlospiel-Team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the tests on Qt's offscreen platform with the virtual clock.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include <sys/resource.h>
#include <unistd.h>

#include "qt/sprache.h"
#include "tests/testumgebung.h"
#include "tk/anwendung.h"
#include "tk/zahlen.h"

namespace {
// Points at the loop that lives in main() and is set there before the tests run. zeit()
// dereferences it unchecked, so nothing may call zeit() during static initialisation.
tk::VirtuelleZeit* virtuelleZeit = nullptr;
}

tk::VirtuelleZeit& zeit() { return *virtuelleZeit; }

TempVerzeichnis::TempVerzeichnis() {
    std::random_device zufall;
    pfad_ = std::filesystem::temp_directory_path() / ("kringlotest-" + std::to_string(zufall()));
    std::filesystem::create_directories(pfad_);
}

TempVerzeichnis::~TempVerzeichnis() {
    // With an error code remove_all reports a failed removal instead of throwing, and a throw out
    // of a destructor would end the whole test run.
    std::error_code egal;
    std::filesystem::remove_all(pfad_, egal);
}

std::string inhaltVon(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    // ADD_FAILURE does not leave the function: the test is marked as failed and the caller goes on
    // with an empty string.
    if (!datei) ADD_FAILURE() << "cannot read " << pfad;
    return {std::istreambuf_iterator<char>(datei), {}};
}

Umgebungsvariable::Umgebungsvariable(std::string name, const std::string& wert) : name_(std::move(name)) {
    // Copied before setenv, which may invalidate the pointer that getenv gave. A variable that was
    // not set leaves vorher_ empty, and the destructor then removes it again.
    if (const char* alt = std::getenv(name_.c_str())) vorher_ = alt;
    setenv(name_.c_str(), wert.c_str(), 1);
}

Umgebungsvariable::~Umgebungsvariable() {
    if (vorher_)
        setenv(name_.c_str(), vorher_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

// Root passes file permission checks, so a test of an unwritable file would see the write succeed.
// Only the effective user changes, which lets the destructor switch back.
OhneVorrechte::OhneVorrechte() : warRoot_(geteuid() == 0) {
    if (warRoot_ && seteuid(65534) != 0) ADD_FAILURE() << "cannot act as an unprivileged user";  // nobody
}

OhneVorrechte::~OhneVorrechte() {
    if (warRoot_ && seteuid(0) != 0) ADD_FAILURE() << "cannot act as root again";
}

namespace {
// Shared by all instances, so two must not be alive at once: the second would save the limit of 8
// and the ignored signal as the state to restore.
rlimit dateigroesse;
void (*vorherigeBehandlung)(int) = nullptr;
}  // namespace

VolleFestplatte::VolleFestplatte() {
    vorherigeBehandlung = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not the end of the process
    getrlimit(RLIMIT_FSIZE, &dateigroesse);
    rlimit voll = dateigroesse;
    // Only the soft limit drops, so the destructor may raise it again without privileges. Writing
    // 20 bytes to a new file stores 8, and the next write fails with EFBIG.
    voll.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &voll);
}

VolleFestplatte::~VolleFestplatte() {
    // The limit goes back first: with the old signal handling restored under the low limit, a
    // write could still end the process.
    setrlimit(RLIMIT_FSIZE, &dateigroesse);
    std::signal(SIGXFSZ, vorherigeBehandlung);
}

SpielTest::SpielTest() {
    // One clock serves all tests of the process. It and the random numbers are set before the
    // program is built, so its construction already runs under them.
    zeit().zuruecksetzen();
    tk::ZufallSaeen(4711);
    tk::ZufallSaatStattUhr(4711);  // each game of a test starts the same way
    tk::ZufallVorgeben({});
    program = neuesProgramm();
}

std::unique_ptr<Program> SpielTest::neuesProgramm() const {
    return std::make_unique<Program>(verzeichnis.pfad().string(), (einstellungsort.pfad() / "einstellungen.ini").string());
}

SpielTest::~SpielTest() {
    // Ended here and not with the members, so the resets below happen when no program is left to
    // use the clock.
    program.reset();
    zeit().zuruecksetzen();
    tk::ZufallSaatStattUhr(std::nullopt);
    tk::ZufallVorgeben({});
}

void SpielTest::spielStarten(std::function<void()> imSpiel, const std::string& name, const std::string& monster) {
    Startseite& start = program->startseite;
    // Both actions are registered before showModal(), because that call returns only once the
    // start page is left; they run from inside it.
    zeit().wenn(start, [this, &start, name, monster] {
        start.Spielername.Text = name;
        start.Monster.Picture = tk::Bild(monster);
        program->MonsterGewaehlt = true;  // as the choice screen leaves it
        EXPECT_TRUE(tk::klick(start.Start));
        start.unload();
    });
    auto gespielt = std::make_shared<bool>(false);  // an action left over must not dangle
    zeit().wenn(program->form1, [this, gespielt, imSpiel = std::move(imSpiel)] {
        *gespielt = true;
        imSpiel();
        // imSpiel may have closed the game itself, so Escape is sent only while the form is still
        // loaded.
        if (program->form1.geladen()) tk::taste(program->form1, tk::Taste::Escape);
    });
    start.showModal();
    EXPECT_TRUE(*gespielt) << "\"Spiel Beginnen!\" started no game";
}

void SpielTest::aufDerStartseite(std::function<void()> spielzug) {
    zeit().wenn(start(), [this, spielzug = std::move(spielzug)] {
        spielzug();
        start().unload();  // where the play has not left it already
    });
    start().showModal();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform has no window manager to raise a window or take its size hints.
    static const QtMessageHandler vorher = qInstallMessageHandler(nullptr);
    // Qt takes a plain function pointer, so the lambda cannot capture; it reaches the earlier
    // handler because vorher is static.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext& ort, const QString& text) {
        if (!text.startsWith("This plugin does not support ")) vorher(art, ort, text);
    });
    ::testing::InitGoogleTest(&argc, argv);
    // Declared before the application, which keeps its address, and so destroyed after it.
    tk::VirtuelleZeit loop;
    virtuelleZeit = &loop;
    loop.fehler = [](const std::string& was) { ADD_FAILURE() << was; };
    tk::setzeVerletzungsmelder([](const std::string& was) { ADD_FAILURE() << was; });
    tk::Anwendung anwendung(argc, argv, Program::kennung, &loop);
    tk::detail::spracheSetzen("");  // the tests read the design's German, whatever the desktop asks for
    return RUN_ALL_TESTS();
}
