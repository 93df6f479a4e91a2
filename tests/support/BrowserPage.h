#pragma once
// A page of the web build as a user meets it: served on 127.0.0.1 (one server for the test process), opened in
// headless chromium by web/drive.mjs, driven with real input over the DevTools protocol, looked at through
// screenshots of the page, its console lines collected. The canvas sits at the page's top-left corner, so page and
// window coordinates agree.
#include <chrono>
#include <string>
#include <vector>

#include "support/XSession.h"

class BrowserPage {
public:
    // Opens PAGE (e.g. "sparkfield.html") of build-web/, or an address with its scheme ("file:///..."), and waits
    // until its program runs, or, given `firstState`, until the line under the canvas starts with that.
    // With `downloadFolder`, what the page downloads lands there, from its start on.
    explicit BrowserPage(const std::string& page, const std::string& firstState = "running",
                         const std::string& downloadFolder = "");
    ~BrowserPage();
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    void moveMouse(int x, int y);
    void mouseDown(int button = 0);
    void mouseUp(int button = 0);
    // The wheel turned by the browser's `deltaY` (Chromium gives a notch as 100, negative away from the user).
    void wheel(int deltaY);
    // A key by its DOM name: "a", "F", "Escape", "ArrowLeft", "Shift".
    void key(const std::string& name);
    void keyDown(const std::string& name);
    void keyUp(const std::string& name);

    // The canvas as the page shows it now, in window coordinates.
    WindowView look();
    // The line under the canvas: "running", "ended with status N".
    std::string state();
    // Waits until the line under the canvas reads `text` (a bound only a stuck page reaches); false if it never does.
    bool stateBecomes(const std::string& text);
    bool fullScreen();
    // Runs a script of one line in the page, as the browser's own controls would act (leaving full screen, say), and
    // waits for the promise it gives; returns its value as JSON.
    std::string runScript(const std::string& script);
    // Waits until the browser has run `count` animation frames, each of which lets the program take in what happened.
    void animationFramesGoBy(int count);
    // What the program wrote to standard output so far, line by line as on a terminal.
    std::string output();
    // The errors the page let escape so far (uncaught exceptions), one a line.
    std::string pageErrors();
    // The console's errors and warnings so far (the program's standard error among them), one a line. Chromium's own
    // notes on its software renderer's speed ("GL Driver Message ... Performance") are left out: they come from the
    // test machine's browser, not from the page; nor its note that ScriptProcessorNode, which the page's sound
    // plays through (documented), is deprecated.
    std::string consoleComplaints();

private:
    std::string ask(const std::string& command, const std::string& answerPrefix);
    void send(const std::string& command);
    std::string readLine(std::chrono::seconds timeout);

    int toDriver = -1;
    int fromDriver = -1;
    int pid = -1;
    std::string pending;
    std::string programOutput;
    std::string uncaught;
    std::string complaints;
};

// How long a page may take to show something: a bound only a stuck page reaches, even a cold browser on a machine
// whose cores are all busy.
constexpr auto pageTimeout = std::chrono::seconds(600);
