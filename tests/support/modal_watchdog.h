#pragma once
// The seams (platform/seams.h) that every widget test runs under, so that no test
// can block: the fault box and the pause are recorded, and any other modal box,
// expected by no test, fails the running test at once and is answered with
// "cancel". A watchdog also closes any real modal window that opens while it
// lives, and fails the test for it.

#include "platform/seams.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

class ModalWatchdog {
public:
    std::vector<std::string> faultMessages;
    std::vector<std::uint32_t> pauses;
    // What each unexpected box was, in the order they came.
    std::vector<std::string> unexpectedBoxes;
    // Runs for every unexpected box after it is recorded: fails the running Qt
    // test (outside one, ends the process). A test of the watchdog replaces it.
    std::function<void(const std::string& what)> onUnexpectedBox = FailRunningTest;

    // Installs the seams and starts watching; the test's QApplication exists.
    void Start()
    {
        InstallSeams(true);
        timer_.emplace();
        timer_->setInterval(kIntervalMs);
        QObject::connect(&*timer_, &QTimer::timeout, [this] { CloseModalWindow(); });
        timer_->start();
    }

    // With realPauses the program's pauses take their real time (Start's hold on its
    // worker, which a stop ends), for a test of what happens during one; without,
    // they are recorded and take none, as from Start on.
    void PauseForReal(bool realPauses) { InstallSeams(!realPauses); }

private:
    void InstallSeams(bool recordPauses)
    {
        seams_.reset();
        std::function<void(std::uint32_t)> pause;
        if (recordPauses)
            pause = [this](std::uint32_t milliseconds) { pauses.push_back(milliseconds); };
        seams_.emplace(TSeams{
            [this](const std::string&, const std::string& text) { faultMessages.push_back(text); },
            [this](const std::string& text) { Unexpected("warning box: " + text); },
            [this](const std::string& title, const std::string&, const std::vector<std::string>&) {
                Unexpected("save dialog: " + title);
                return std::string();
            },
            [this](const std::string& title, const std::vector<std::string>&) {
                Unexpected("open dialog: " + title);
                return std::string();
            },
            pause,
            [this](const std::string& title, const std::string&) {
                Unexpected("text box: " + title);
                return std::optional<std::string>();
            },
        });
    }

public:
    static void FailRunningTest(const std::string& what)
    {
        const std::string message = "unexpected modal " + what;
        if (QTest::currentTestFunction()) {
            QTest::qFail(message.c_str(), __FILE__, __LINE__);
            return;
        }
        std::cerr << message << '\n';
        std::abort();
    }

private:
    static constexpr int kIntervalMs = 100;

    void Unexpected(const std::string& what)
    {
        unexpectedBoxes.push_back(what);
        onUnexpectedBox(what);
    }

    // A modal window runs an event loop of its own, in which this timer still fires.
    void CloseModalWindow()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        Unexpected("window: " + modal->windowTitle().toStdString());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    std::optional<TSeamsScope> seams_;
    std::optional<QTimer> timer_;
};
