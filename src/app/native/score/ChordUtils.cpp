/*
 * Passes chord shapes to the native chord library and wraps its answers in lists and records.
 * Callers mostly put string 1 first while the library starts at the lowest string, so rows are
 * reversed on the way in. Native rows carry no length, so rows that belong together are fitted to
 * one string count.
 */
#include "app/native/score/ChordUtils.h"

#include "app/native/score/ConvertUtil.h"
#include "app/native/score/PtrConvert.h"
#include "app/native/score/StringRows.h"
#include "platform/score/chords/ChordEntries.h"

namespace app::com::brisolt::Chord {

using namespace platform::score;

namespace {

List<int> lowestFirst(const List<int>& row, int stringNum) {
    return ConvertUtil::ReverseArr(fitRow(row, stringNum));
}

// Only the items inside a row change places. The rows keep their order, so row indexes that the
// library returns still fit the caller's lists.
NativeTable<int> lowestFirst(const List<List<int>>& rows, int count, int stringNum) {
    return PtrConvert::unConvertArrArr(ConvertUtil::ReverseArrArr(fitRows(rows, count, stringNum)));
}

} // namespace

List<int> ChordUtils::calFinger(const List<int>& fretArr) {
    // Starts at -1 so that a string the library leaves unwritten reads as having no finger.
    auto fingers = List<int>::filled(fretArr.size(), -1);
    chord_calFinger(fretArr.data(), fingers.data(), fretArr.size());
    return fingers;
}

List<int> ChordUtils::fingersOf(const List<int>& fretArr) {
    // Reverses twice so that the fingers line up with the caller's frets: [0,1,0,2,3,-1] goes in
    // as [-1,3,2,0,1,0], and the result is turned back.
    return ConvertUtil::ReverseArr(calFinger(ConvertUtil::ReverseArr(fretArr)));
}

HandCompare ChordUtils::isEqualHandModel(const List<int>& fretArr1, const List<int>& fingerArr1,
                                         const List<int>& fretArr2, const List<int>& fingerArr2) {
    // The second shape's frets set the length for the other three rows. Nothing is reversed, as
    // the shapes need only share an order.
    const int length = fretArr2.size();
    return static_cast<HandCompare>(chord_isEqualHandModel(fitRow(fretArr1, length).data(),
                                                           fitRow(fingerArr1, length).data(), fretArr2.data(),
                                                           fitRow(fingerArr2, length).data(), length));
}

HandModel ChordUtils::calHandModel(const List<int>& fretArr, const List<int>& fingerArr) {
    const int length = fretArr.size();
    const NativeBlock<HandModel> model(
        chord_calHandModel(lowestFirst(fretArr, length).data(), lowestFirst(fingerArr, length).data(), length));
    return model[0];
}

List<int> ChordUtils::calSortHandArrIndex(const List<List<int>>& fretArrArr, const List<List<int>>& fingerArrArr,
                                          int length, int stringNum) {
    return PtrConvert::takeArr(chord_calSortHandArrIndex(lowestFirst(fretArrArr, length, stringNum).get(),
                                                         lowestFirst(fingerArrArr, length, stringNum).get(), length,
                                                         stringNum),
                               length);
}

List<int> ChordUtils::calSortHandChangeArrIndex(const List<List<int>>& fretArrArr, const List<List<int>>& fingerArrArr,
                                                int length, int stringNum) {
    // `length` counts rows, two to a change, so half as many numbers come back: 6 rows give 3
    // changes, and number 2 is row 4 to row 5. An odd last row adds none.
    return PtrConvert::takeArr(chord_calSortHandChangeArrIndex(lowestFirst(fretArrArr, length, stringNum).get(),
                                                               lowestFirst(fingerArrArr, length, stringNum).get(),
                                                               length, stringNum),
                               length / 2);
}

HandChange ChordUtils::calHandChange(const List<int>& fretArr, const List<int>& fingerArr, const List<int>& fretArr1,
                                     const List<int>& fingerArr1) {
    const int length = fretArr.size();
    const NativeBlock<HandChange_in> result(
        chord_calHandChange(lowestFirst(fretArr, length).data(), lowestFirst(fingerArr, length).data(),
                            lowestFirst(fretArr1, length).data(), lowestFirst(fingerArr1, length).data(), length));
    if (!result)
        return {};
    const HandChange_in& change = result[0];
    // The lists are taken at the full string count, since `containArrLen` and `commArrLen` only
    // tell how many leading items count.
    return {
        .isContain = change.isContain,
        .isComm = change.isComm,
        .containIndexArr = PtrConvert::takeArr(change.containIndexArr, length),
        .containFingerArr = PtrConvert::takeArr(change.containFingerArr, length),
        .containArrLen = change.containArrLen,
        .commIndexArr = PtrConvert::takeArr(change.commIndexArr, length),
        .commFingerArr = PtrConvert::takeArr(change.commFingerArr, length),
        .commArrLen = change.commArrLen,
    };
}

} // namespace app::com::brisolt::Chord
