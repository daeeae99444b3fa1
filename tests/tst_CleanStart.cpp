// SPDX-License-Identifier: GPL-3.0-or-later
// The checks made before Qt starts: closed standard descriptors opened on
// /dev/null, the platform Qt will start with, and the one line said for a
// display that cannot be opened.
#include "CleanStart.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets (or, with nullptr, unsets) environment variables for a test's span.
class Environment
{
public:
    // Puts back every variable that set() touched, each to the value it had before the first set()
    // of this object, so the environment looks the same after the test as before it.
    ~Environment()
    {
        for (const auto &[name, value] : m_saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    void set(const char *name, const char *value)
    {
        // Only the first call for a name saves the old value; a later call for the same name must
        // not overwrite it with the test's own value.
        if (!m_saved.count(name)) {
            const char *old = std::getenv(name);
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

// True when fd is open and refers to the same device node and inode as /dev/null; fstat fails on a
// closed descriptor, which gives false.
bool isDevNull(int fd)
{
    struct stat a{}, b{};
    return ::fstat(fd, &a) == 0 && ::stat("/dev/null", &b) == 0 && a.st_rdev == b.st_rdev && a.st_ino == b.st_ino;
}

// A display number with no X server.
QByteArray freeDisplay()
{
    // Takes the first number from 97 up with neither a socket nor a lock file under /tmp; ":399"
    // is returned unchecked when every number is taken.
    for (int n = 97; n < 400; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return ":" + QByteArray::number(n);
    return ":399";
}

} // namespace

class CleanStartTest : public QObject
{
    Q_OBJECT

private slots:
    void closedDescriptorOpensOnDevNull_data()
    {
        QTest::addColumn<int>("fd");
        QTest::newRow("standard input") << 0;
        QTest::newRow("standard output") << 1;
        QTest::newRow("standard error") << 2;
    }

    // Runs once for each of descriptors 0, 1 and 2 from the data above.
    void closedDescriptorOpensOnDevNull()
    {
        QFETCH(int, fd);
        // The copy keeps the test runner's stream alive while fd is closed. dup takes the lowest
        // free descriptor, and 0 to 2 are all open here, so it must be above 2.
        const int saved = ::dup(fd);
        QVERIFY(saved > 2);
        ::close(fd);
        platform::openMissingStandardDescriptors();
        // Every verdict is only recorded here and checked after dup2 has restored the descriptor.
        // A failing QVERIFY returns at once, and checking earlier would leave a standard stream
        // closed or pointing at /dev/null for the rest of the run.
        const bool open = ::fcntl(fd, F_GETFD) != -1;
        const bool onDevNull = isDevNull(fd);
        // The next file opened does not land on a standard descriptor.
        const int next = ::open("/dev/null", O_RDONLY);
        ::close(next);
        ::dup2(saved, fd);
        ::close(saved);
        QVERIFY(open);
        QVERIFY(onDevNull);
        // open takes the lowest free number, so if any of 0 to 2 were still closed, next would be
        // that number.
        QVERIFY(next > 2);
    }

    // A descriptor that is already open must not be reopened: reopening it on /dev/null would
    // change the device and inode that fstat reports for standard error.
    void openDescriptorsAreLeftAlone()
    {
        struct stat before{}, after{};
        QCOMPARE(::fstat(2, &before), 0);
        platform::openMissingStandardDescriptors();
        QCOMPARE(::fstat(2, &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_dev, before.st_dev);
    }

    // An empty QByteArray stands for an unset variable. With options after a colon, only the name
    // before it is expected back; with a list separated by semicolons, the first entry wins even
    // over a Wayland session.
    void chosenPlatform_data()
    {
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing chosen") << QByteArray() << QByteArray() << QByteArray() << "xcb";
        QTest::newRow("X11 session") << QByteArray() << QByteArray("x11") << QByteArray() << "xcb";
        QTest::newRow("Wayland session") << QByteArray() << QByteArray("wayland") << QByteArray("KDE") << "wayland";
        QTest::newRow("GNOME's Wayland session, where Qt keeps to X11")
            << QByteArray() << QByteArray("wayland") << QByteArray("GNOME") << "xcb";
        QTest::newRow("chosen by the user") << QByteArray("wayland") << QByteArray() << QByteArray() << "wayland";
        QTest::newRow("a list, the first tried first") << QByteArray("xcb;wayland") << QByteArray("wayland")
                                                        << QByteArray() << "xcb";
        QTest::newRow("with options") << QByteArray("offscreen:fontengine=freetype") << QByteArray()
                                      << QByteArray() << "offscreen";
    }

    void chosenPlatform()
    {
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, desktop);
        QFETCH(QString, expected);
        Environment env;
        env.set("QT_QPA_PLATFORM", qpa.isEmpty() ? nullptr : qpa.constData());
        env.set("XDG_SESSION_TYPE", sessionType.isEmpty() ? nullptr : sessionType.constData());
        env.set("XDG_CURRENT_DESKTOP", desktop.isEmpty() ? nullptr : desktop.constData());
        // Unset here so that XDG_CURRENT_DESKTOP alone carries the desktop in every row.
        env.set("XDG_SESSION_DESKTOP", nullptr);
        QCOMPARE(QString::fromStdString(platform::chosenPlatform()), expected);
    }

    void displayProblem_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QString>("says");
        // Computed once when the rows are built, so the expected text quotes the same display that
        // the test then sets.
        const QByteArray nobody = freeDisplay();
        QTest::newRow("X, DISPLAY unset") << "xcb" << QByteArray() << "DISPLAY is not set";
        QTest::newRow("X, no server there")
            << "xcb" << nobody << QString::fromLatin1("\"" + nobody + "\": not found");
        QTest::newRow("X, no such host") << "xcb" << QByteArray("no-such-host.invalid:0") << "not found";
        QTest::newRow("Wayland, no compositor there") << "wayland" << QByteArray("tolmira-test-nobody")
                                                      << "\"tolmira-test-nobody\": not found";
        QTest::newRow("offscreen, nothing to open") << "offscreen" << QByteArray() << QString();
    }

    // The expected text must be one line that starts with the program's prefix and contains the
    // row's phrase; an empty phrase means no problem at all.
    void displayProblem()
    {
        QFETCH(QString, platform);
        QFETCH(QByteArray, display);
        QFETCH(QString, says);
        // runtime is declared before env, so env is destroyed first and restores XDG_RUNTIME_DIR
        // before the empty directory is removed.
        QTemporaryDir runtime;
        Environment env;
        // DISPLAY is set only for X rows that give a display, so "X, DISPLAY unset" really runs
        // with it unset.
        env.set("DISPLAY", platform == "xcb" && !display.isEmpty() ? display.constData() : nullptr);
        env.set("WAYLAND_DISPLAY", platform == "wayland" ? display.constData() : nullptr);
        // A Wayland socket inherited from the test's own session would be used in place of
        // WAYLAND_DISPLAY, so it is removed.
        env.set("WAYLAND_SOCKET", nullptr);
        env.set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData());
        const QString problem = QString::fromStdString(platform::displayProblem(platform.toStdString()));
        if (says.isEmpty()) {
            QCOMPARE(problem, QString());
            return;
        }
        QVERIFY2(problem.startsWith("tolmira: cannot open "), qPrintable(problem));
        QVERIFY2(problem.contains(says), qPrintable(problem));
        QVERIFY2(!problem.contains('\n'), qPrintable(problem));
    }
};

// No application object is made, which matches code that runs before Qt starts.
QTEST_APPLESS_MAIN(CleanStartTest)
#include "tst_CleanStart.moc"
