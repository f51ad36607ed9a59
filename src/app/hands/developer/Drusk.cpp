/*
 * Draws a debug overlay whose text fields hold comma-separated numbers and whose buttons turn them
 * into calls on a loaded pair of hands. Starting the component requests the hands, and the load
 * callback stores them and puts the right hand's view in the image. Until then the button handlers
 * do nothing, since each checks `ctr` first. The left-hand buttons share `str1`, `str2` and the
 * last chord kept in `infor`, while GO reads its own three fields.
 */
#include "app/hands/developer/Drusk.h"

#include "app/core/scenes/AISceneManager.h"
#include "app/hands/CameraPointSet.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/graphics/RawImage.h"

using namespace engine;

namespace app {

void Drusk::describe(Schema<Drusk> schema) {
    DebugGui::describe(schema);
}

std::vector<int> Drusk::StrToIntArr(std::string_view str, char split) {
    std::vector<int> numbers;
    for (const std::string& piece : base::split(str, split))
        numbers.push_back(base::parseInt(base::trim(piece)).value_or(0));
    return numbers;
}

// One unreadable piece rejects the whole list, so "5,x" gives nullopt where StrToIntArr gives 5,
// 0. onGo relies on this to avoid playing a stroke from a mistyped field.
std::optional<std::vector<int>> Drusk::strictIntArr(std::string_view str, char split) {
    std::vector<int> numbers;
    for (const std::string& piece : base::split(str, split)) {
        const auto number = base::parseInt(base::trim(piece));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

ChordInfor Drusk::chordOf(std::string_view frets, std::string_view fingers) {
    const std::vector<int> fretList = StrToIntArr(frets, ','), fingerList = StrToIntArr(fingers, ',');
    ChordInfor chord;
    chord.capo = 0;
    chord.baseFret = 1;
    chord.fretArr = List<int8_t>::ofSize(6);
    chord.fingerArr = List<int8_t>::ofSize(6);
    // Always fills six entries: frets "1,2" become 1,2,0,0,0,0, and pieces past the sixth are
    // ignored.
    for (int string = 0; string < 6; ++string) {
        chord.fretArr[string] = static_cast<int8_t>(string < std::ssize(fretList) ? fretList[string] : 0);
        chord.fingerArr[string] = static_cast<int8_t>(string < std::ssize(fingerList) ? fingerList[string] : 0);
    }
    return chord;
}

// The choice has to be made before onStart, which passes `_instrument` to the load.
void Drusk::onCreate() {
    // The guitar's hands, or the ukulele's when the scene is opened with instrument_type=ukulele.
    if (AISceneManager::Instance().GetParams("instrument_type") == "ukulele")
        _instrument = HandCtr::InsType::Ukulele;
}

void Drusk::onStart() {
    HandCtr::Load(_instrument, bind(&Drusk::onLoaded));
}

void Drusk::onLoaded(HandCtr& hands) {
    // `ctr` and `img` must both be set before showRight, which otherwise leaves the image as it
    // is.
    ctr = hands;
    img = node().componentInChildren<RawImage>();
    showRight();
}

// Rectangles in screen units from the top left, on the turned screen.
void Drusk::onGui() {
    setFontSize(30);
    setFieldsCentred(true);
    textField({0, 0, 300, 100}, str1);
    textField({300, 0, 300, 100}, str2);
    if (button({700, 0, 100, 100}, "OK"))
        onOk();
    if (button({800, 0, 150, 100}, "抬起手指"))
        onRaise();
    if (button({950, 0, 150, 100}, "控制亮灯"))
        onLights();
    if (button({1100, 0, 150, 100}, "变调夹"))
        onCapo();
    textField({0, 650, 200, 100}, str11);
    textField({200, 650, 150, 100}, str21);
    textField({350, 650, 150, 100}, str31);
    if (button({500, 650, 100, 100}, "GO"))
        onGo();
    // The left view's camera presets, which the hands' own rig offers no buttons for.
    for (int preset = 0; preset <= 6; ++preset)
        if (button({724 + 86.0f * static_cast<float>(preset), 670, 76, 76}, std::to_string(preset)) && ctr &&
            ctr->cameraCtr)
            ctr->cameraCtr->ChangeCameraPoint(preset);
}

void Drusk::showLeft() {
    if (ctr && img)
        img->setTexture(ctr->GetLeftHandTexture().texture());
}

void Drusk::showRight() {
    if (ctr && img)
        img->setTexture(ctr->GetRightHandTexture().texture());
}

void Drusk::onOk() {
    if (!ctr)
        return;
    showLeft();
    // Kept in the member because onRaise poses this chord again; edits to the text fields don't
    // reach it until OK is pressed.
    infor = chordOf(str1, str2);
    for (int string = 0; string < 6; ++string)
        inputFields[string] = {infor.fretArr[string], infor.fingerArr[string]};
    ctr->SetFinger(infor, 0);
}

void Drusk::onRaise() {
    if (ctr)
        ctr->SetFinger(infor, 1);
}

void Drusk::onLights() {
    if (!ctr)
        return;
    // Reads the same field as the chord's frets, but passes on every number, not just six.
    ctr->ShowHighlightLines(StrToIntArr(str1, ','), true);
}

void Drusk::onCapo() {
    if (ctr)
        ctr->ShowCapo(4);
}

void Drusk::onGo() {
    if (!ctr)
        return;
    // The view switches before the fields are checked, so a rejected stroke still shows the right
    // hand.
    showRight();
    const auto fingers = strictIntArr(str11, ','), strings = strictIntArr(str21, ',');
    const auto signal = base::parseInt(base::trim(str31));
    // Presence is tested before size, and both before indexing below. Strings past the second are
    // ignored: "5,1,3" plays as 5 and 1.
    if (!fingers || !strings || strings->size() < 2 || !signal) {
        base::logWarning("The stroke's fields do not read: {} | {} | {}", str11, str21, str31);
        return;
    }
    ctr->SetRightHandData(*fingers, {(*strings)[0], (*strings)[1]}, *signal, 1);
}

REGISTER_COMPONENT(Drusk);

} // namespace app
