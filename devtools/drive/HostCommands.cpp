// The commands that play the phone's part: pushes, links into the app, the album, the camera, the headset.
#include "base/Json.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "platform/host/Activity.h"
#include "platform/host/VideoCapture.h"

namespace drive {

using namespace engine;

namespace {

using platform::host::activity;

// Values stay strings whatever they look like: count=3 becomes {"count":"3"}. No arguments give an
// empty object.
std::string jsonOf(const Step& step) {
    Json json = Json::object();
    for (const auto& [key, value] : pairsOf(step, 0))
        json.set(key, value);
    return json.dump();
}

// Waits for the home scene first, so the push reaches an app that has finished launching.
void push(Driver& driver, const Step& step) {
    driver.waitForHome();
    activity().receivePush(jsonOf(step));
    driver.frame();
}

void openApp(Driver& driver, const Step& step) {
    driver.waitForHome();
    activity().receiveOpenApp(jsonOf(step));
    driver.frame();
}

void opened(Driver& driver, const Step& step) {
    // LINK is kept by the driver's own listener and holds the last link, so one opened by an
    // earlier step passes at once.
    if (!driver.waitUntil([&] { return contains(driver.variables.get("LINK"), step.text(0)); }))
        fail("the last link opened is \"{}\"", driver.variables.get("LINK"));
}

void copied(Driver& driver, const Step& step) {
    if (!driver.waitUntil([&] { return contains(Input::clipboard(), step.text(0)); }))
        fail("the clipboard holds \"{}\"", Input::clipboard());
}

void addToAlbum(Driver&, const Step& step) {
    // Only the file name is kept: "shots/a.png" lands in the album folder as "a.png".
    if (!copyFile(step.text(0), activity().albumFolder() / Path(step.text(0)).filename()))
        fail("cannot read {}", step.text(0));
}

void camera(Driver&, const Step& step) {
    // "off" becomes an empty path, which skips the existence check and is fed on as it is.
    const Path file = step.text(0) == "off" ? "" : step.text(0);
    if (!file.empty() && !fileExists(file))
        fail("cannot read {}", file.string());
    platform::host::VideoCapture::instance().feedFile(file);
}

// The commands written inline run no frame, so work the app does on its next frame shows only
// after a later step runs one. write-file takes a path below the data folder, then the text.
const Commands commands{
    {"push", push},
    {"open-app", openApp},
    {"opened", opened},
    {"copied", copied},
    {"album", addToAlbum},
    {"write-file", [](Driver&, const Step& step) { writeFile(dataFolder() / step.text(0), step.text(1)); }},
    {"camera", camera},
    {"focus", [](Driver&, const Step& step) { Frame::onFocusChanged().emit(step.isOn(0)); }},
    {"headset", [](Driver&, const Step& step) { activity().setHeadsetPlugged(step.isOn(0)); }},
    {"volume", [](Driver&, const Step& step) { activity().setStreamVolume(step.integer(0)); }},
};

} // namespace
} // namespace drive
