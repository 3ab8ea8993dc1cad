// One QApplication for every window test of an executable, in Qt's test mode
// and with a private settings folder so parallel test executables never share settings.
// Qt's test mode files settings under $HOME/.qttest, so HOME moves to the private folder too.
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    setenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", settingsDir.path().toLocal8Bit().constData(), 1);
    setenv("HOME", settingsDir.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("tonevane");
    QCoreApplication::setApplicationName("tonevane");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
