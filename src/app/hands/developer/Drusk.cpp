#include "app/hands/developer/Drusk.h"

#include "app/core/scenes/AISceneManager.h"
#include "app/hands/CameraPointSet.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/graphics/RawImage.h"
#include "engine/ui/InputField.h"

namespace app {

void Drusk::describe(Schema<Drusk> schema) {
    schema.field("frets", &Drusk::_frets)
        .field("fingers", &Drusk::_fingers)
        .field("rightFingers", &Drusk::_rightFingers)
        .field("strings", &Drusk::_strings)
        .field("signal", &Drusk::_signal)
        .field("presets", &Drusk::_presets)
        .handler("onOk", &Drusk::onOk)
        .handler("onRaise", &Drusk::onRaise)
        .handler("onLights", &Drusk::onLights)
        .handler("onCapo", &Drusk::onCapo)
        .handler("onGo", &Drusk::onGo);
}

std::vector<int> Drusk::StrToIntArr(std::string_view str, char split) {
    std::vector<int> numbers;
    for (const std::string& piece : base::split(str, split))
        numbers.push_back(base::parseInt(base::trim(piece)).value_or(0));
    return numbers;
}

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
    for (int string = 0; string < 6; ++string) {
        chord.fretArr[string] = static_cast<int8_t>(string < std::ssize(fretList) ? fretList[string] : 0);
        chord.fingerArr[string] = static_cast<int8_t>(string < std::ssize(fingerList) ? fingerList[string] : 0);
    }
    return chord;
}

void Drusk::onCreate() {
    // The guitar's hands, or the ukulele's when the scene is opened with instrument_type=ukulele.
    if (AISceneManager::Instance().GetParams("instrument_type") == "ukulele")
        _instrument = HandCtr::InsType::Ukulele;
}

void Drusk::onStart() {
    HandCtr::Load(_instrument, bind(&Drusk::onLoaded));
}

void Drusk::onLoaded(HandCtr& hands) {
    ctr = hands;
    img = node().componentInChildren<RawImage>();
    if (_presets && hands.cameraCtr)
        hands.cameraCtr->SetToggleGroup(*_presets);
    showRight();
}

void Drusk::readFields() {
    const auto read = [](const Ref<InputField>& field, std::string& into) {
        if (field)
            into = field->text();
    };
    read(_frets, str1);
    read(_fingers, str2);
    read(_rightFingers, str11);
    read(_strings, str21);
    read(_signal, str31);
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
    readFields();
    showLeft();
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
    readFields();
    ctr->ShowHighlightLines(StrToIntArr(str1, ','), true);
}

void Drusk::onCapo() {
    if (ctr)
        ctr->ShowCapo(4);
}

void Drusk::onGo() {
    if (!ctr)
        return;
    readFields();
    showRight();
    const auto fingers = strictIntArr(str11, ','), strings = strictIntArr(str21, ',');
    const auto signal = base::parseInt(base::trim(str31));
    if (!fingers || !strings || strings->size() < 2 || !signal) {
        base::logWarning("The stroke's fields do not read: {} | {} | {}", str11, str21, str31);
        return;
    }
    ctr->SetRightHandData(*fingers, {(*strings)[0], (*strings)[1]}, *signal, 1);
}

REGISTER_COMPONENT(Drusk);

} // namespace app
