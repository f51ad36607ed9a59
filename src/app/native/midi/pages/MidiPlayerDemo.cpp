// A developer's screen for trying the score player and the note player.
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/native/midi/MidiPlayer.h"
#include "app/native/midi/MidiToolbox.h"
#include "app/native/midi/SoundFont.h"
#include "app/native/score/BGTParse.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "engine/graphics/Text.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace app {
namespace {

using namespace com::brisolt::Midi;

// The values are the track numbers given to MidiToolbox, so their order has to follow the set-up
// in onStart: create comes first, then the two addTrack calls.
enum Track { Piano, Drums, Violin };

constexpr int loudest = 127;
// Takes the place of the 1 that the piano calls pass last. A violin note started with it is ended
// by midiToolbox_stopNode.
constexpr float ringsOn = 0;

class MidiPlayerDemo : public Component {
public:
    // The strings are the names by which the fields and handlers are known outside the class.
    // "text" and "text2" differ from the members they fill, so renaming a member must leave its
    // string as it is.
    static void describe(Schema<MidiPlayerDemo> schema) {
        schema.field("text", &MidiPlayerDemo::_number)
            .field("text2", &MidiPlayerDemo::_pitch)
            .field("speedLabel", &MidiPlayerDemo::_speedLabel)
            .field("playLabel", &MidiPlayerDemo::_playLabel)
            .field("stopLabel", &MidiPlayerDemo::_stopLabel)
            .handler("playMIDI", &MidiPlayerDemo::playMIDI)
            .handler("stopMIDI", &MidiPlayerDemo::stopMIDI)
            .handler("setMidiSpeed", &MidiPlayerDemo::setMidiSpeed)
            .handler("turnTrack", &MidiPlayerDemo::turnTrack)
            .handler("turnAllTracks", &MidiPlayerDemo::turnAllTracks)
            .handler("playNote", &MidiPlayerDemo::playNote)
            .handler("playChord", &MidiPlayerDemo::playChord)
            .handler("playArpeggio", &MidiPlayerDemo::playArpeggio)
            .handler("playDrum", &MidiPlayerDemo::playDrum)
            .handler("bowViolin", &MidiPlayerDemo::bowViolin);
    }

    // The order matters: render lays out what parse read, currentMSRenderPtr is null until render
    // has run, and turnAllTracks needs both _trackCount and a created player.
    void onStart() override {
        BGTParse::parse(packagedFile("/bgt/demo.bgt"), BgtConfig(1));
        const MusicScoreRender score = BGTParse::render({});
        _trackCount = score.trackNum;
        for (int i = 0; i < score.trackRenderArr.size(); ++i)
            logInfo("trackIndex={}, trackName={}", i, score.trackRenderArr[i].name);
        // The player gets an address inside the shared score, not a copy, so that score has to
        // stay open while the player uses it.
        MidiPlayer::createWithMSRender(BGTParse::currentMSRenderPtr(), soundFontPath());
        turnAllTracks(true);

        MidiToolbox::create(soundFontPath(), 0, 0);
        MidiToolbox::addTrack(1, 126);
        MidiToolbox::addTrack(40, 0);
    }

    // The captions are rebuilt on each update from the two inputs, so they show the value that the
    // next press will send.
    void update() override {
        _speedLabel->at<Text>("Text").setText("_setMidiSpeed(" + _number->text() + ")");
        _playLabel->at<Text>("Text").setText("playNode(" + _pitch->text() + ")");
        _stopLabel->at<Text>("Text").setText("stopNode(" + _pitch->text() + ")");
        if (takeBackKey(*this))
            AISceneManager::Instance().BackScene();
    }

    // The player goes before bgt_free, because that call lets go of the score whose layout the
    // player was given.
    void onDestroy() override {
        MidiPlayer::stop();
        MidiPlayer::free();
        MidiToolbox::midiToolbox_free();
        BGTParse::bgt_free();
    }

private:
    static void turn(int track, bool on) { MidiPlayer::setTrackOn(track, on); }

    void playMIDI() { MidiPlayer::start(); }
    void stopMIDI() { MidiPlayer::stop(); }
    // Text that is not a number leaves the speed as it was.
    void setMidiSpeed() {
        if (const auto speed = parseDouble(_number->text()))
            MidiPlayer::setSpeed(static_cast<float>(*speed));
    }
    // Reads the same input as setMidiSpeed, here as a track index counted from 0.
    void turnTrack(bool on) {
        if (const auto track = parseInt(_number->text()))
            turn(*track, on);
    }
    void turnAllTracks(bool on) {
        for (int track = 0; track < _trackCount; ++track)
            turn(track, on);
    }

    void playNote() { MidiToolbox::midiToolbox_playNode({60}, {loudest}, Piano, 1); }
    void playChord() { MidiToolbox::midiToolbox_playNode({60, 62, 64}, {loudest, loudest, loudest}, Piano, 1); }
    void playArpeggio() {
        MidiToolbox::midiToolbox_playArpeggio({60, 62, 64}, {loudest, loudest, loudest}, Piano, 0.3f, 1);
    }
    void playDrum(int note) { MidiToolbox::midiToolbox_playNode({note}, {loudest}, Drums, ringsOn); }
    // Switching on starts the pitch in the second input and switching off stops it; text that is
    // no whole number does neither.
    void bowViolin(bool on) {
        const auto pitch = parseInt(_pitch->text());
        if (pitch && on)
            MidiToolbox::midiToolbox_playNode({*pitch}, {loudest}, Violin, ringsOn);
        else if (pitch)
            MidiToolbox::midiToolbox_stopNode({*pitch}, {loudest}, Violin);
    }

    Ref<InputField> _number, _pitch;
    Ref<Node> _speedLabel, _playLabel, _stopLabel;
    // Set from the layout in onStart; while it is 0, turnAllTracks does nothing.
    int _trackCount = 0;
};

REGISTER_COMPONENT(MidiPlayerDemo);

} // namespace
} // namespace app
