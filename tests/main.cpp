// Runs the tests on Qt's offscreen platform with the virtual clock.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <random>

#include "tests/testumgebung.h"
#include "toolkit/anwendung.h"
#include "toolkit/zahlen.h"

namespace {
tk::VirtuelleZeit* virtuelleZeit = nullptr;
}

tk::VirtuelleZeit& zeit() { return *virtuelleZeit; }

TempVerzeichnis::TempVerzeichnis() {
    std::random_device zufall;
    pfad_ = std::filesystem::temp_directory_path() / ("kringlotest-" + std::to_string(zufall()));
    std::filesystem::create_directories(pfad_);
}

TempVerzeichnis::~TempVerzeichnis() {
    std::error_code egal;
    std::filesystem::remove_all(pfad_, egal);
}

SpielTest::SpielTest() {
    zeit().zuruecksetzen();
    tk::ZufallSaeen(4711);
    program = std::make_unique<Program>(verzeichnis.pfad().string());
}

SpielTest::~SpielTest() {
    program.reset();
    zeit().zuruecksetzen();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    tk::VirtuelleZeit loop;
    virtuelleZeit = &loop;
    loop.fehler = [](const std::string& was) { ADD_FAILURE() << was; };
    tk::setzeVerletzungsmelder([](const std::string& was) { ADD_FAILURE() << was; });
    tk::Anwendung anwendung(argc, argv, &loop);
    return RUN_ALL_TESTS();
}
