// Changes the nickname and the avatar.
#include "app/catalogue/HomeTabs.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/user/UserTexts.h"
#include "base/Files.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace app {
namespace {

/// The saves sent and not yet answered. The page is made afresh on each visit, and one opened again before the answer
/// starts from what is being saved, so that it neither shows the old profile nor sends it back.
struct SavesOnTheirWay {
    int uid = 0;
    int count = 0;
    std::string nickname;             ///< That the last save leaves.
    std::vector<std::string> avatars; ///< The pictures that they carry.
};

SavesOnTheirWay& savesOnTheirWay() {
    static SavesOnTheirWay saves;
    if (saves.uid != UserHelper::Instance().uid())
        saves = {.uid = UserHelper::Instance().uid()};
    return saves;
}

/// The host crops a picked picture into the caches. The copy is sent with the save, which reads it at once, and is
/// removed when no page shows it and no save carries it, for the caches to hold no pile of them.
void removeCrop(const std::string& path) {
    const std::vector<std::string>& carried = savesOnTheirWay().avatars;
    if (path.empty() || std::ranges::find(carried, path) != carried.end())
        return;
    if (Path(path).lexically_normal().parent_path() == cacheFolder())
        removePath(path);
}

} // namespace

class EditPanel_Process : public SlidingPage {
public:
    static void describe(Schema<EditPanel_Process> schema) {
        SlidingPage::describe(schema);
        schema.field("icon", &EditPanel_Process::icon)
            .field("textField", &EditPanel_Process::textField)
            .field("sexObj", &EditPanel_Process::sexObj)
            .handler("InputFieldValueChange", &EditPanel_Process::InputFieldValueChange)
            .handler("IconClick", &EditPanel_Process::IconClick)
            .handler("EditBtnClick", &EditPanel_Process::EditBtnClick)
            .handler("SaveBtnClick", &EditPanel_Process::SaveBtnClick);
    }

private:
    static UserData& user() { return *UserHelper::Instance().myUserData; }

    void onCreate() override {
        textField->setText(startingNickname());
        sexObj->setText(user().sex);
        const auto& saving = savesOnTheirWay().avatars;
        ImageLoader::Instance().LoadImage(saving.empty() ? user().avatar_url : saving.back(), icon);
        NativeBridgeHelper::Instance().onImagePickedCallback = bind(&EditPanel_Process::OnImagePicked);
    }

    void onDestroy() override { removeCrop(avatarPath); }

    /// The nickname that the server will hold once the saves on their way are answered.
    static std::string startingNickname() {
        const SavesOnTheirWay& saves = savesOnTheirWay();
        return saves.count > 0 ? saves.nickname : user().nickname;
    }

    bool isNameChanged() const { return textField->text() != startingNickname(); }
    bool isChanged() const { return isNameChanged() || !avatarPath.empty(); }

    void InputFieldValueChange(std::string_view value) {
        constexpr int heaviest = 12;
        if (nicknameWeight(value) <= heaviest)
            return;
        textField->setText("");
        textField->placeholder->setText("昵称太长了哦!");
    }

    void EditBtnClick() { textField->focus(); }
    void IconClick() { NativeBridgeHelper::OpenPhotoLibrary(UserHelper::Instance().UID()); }

    void OnImagePicked(const std::string& path) {
        if (path.empty())
            return;
        removeCrop(std::exchange(avatarPath, path));
        ImageLoader::Instance().LoadImage(path, icon, true);
    }

    /// What the page would send now.
    std::pair<std::string, std::string> edits() const { return {textField->text(), avatarPath}; }

    void close() override {
        // A save on its way keeps the edits that it carries, so leaving then loses nothing.
        if (!isChanged() || (_savesUnanswered > 0 && _sentEdits == edits()))
            return SlidingPage::close();
        // A second Back leaves, as the dialog says, so that Back alone can leave the page.
        showDialog("退出", "如果您现在退出, 修改将不会保存", "退出", "取消", bind([this](int button) {
                       if (button == 0)
                           SlidingPage::close();
                   }),
                   0);
    }

    void SaveBtnClick() {
        if (isBlank(textField->text()))
            return showToast("昵称不能为空！");
        std::u32string name = toUtf32(textField->text());
        std::erase_if(name, isSpace);
        if (!isChanged())
            return showToast("您未做任何更改");
        // The picked picture lies among the caches, which the system may clear while the page is open. Without it
        // the save would change nothing and still be reported as made.
        if (!avatarPath.empty() && !fileExists(avatarPath)) {
            avatarPath.clear();
            ImageLoader::Instance().LoadImage(user().avatar_url, icon);
            return showToast("头像图片已不存在，请重新选择");
        }
        ++_savesUnanswered;
        _sentEdits = edits();
        const bool sendsName = isNameChanged();
        SavesOnTheirWay& saves = savesOnTheirWay();
        saves.nickname = sendsName ? toUtf8(name) : startingNickname();
        ++saves.count;
        if (!avatarPath.empty())
            saves.avatars.push_back(avatarPath);
        const auto onReply = [page = Ref(this), uid = UserHelper::Instance().uid(),
                              avatar = avatarPath](const APIReply& reply) {
            if (page)
                --page->_savesUnanswered;
            if (SavesOnTheirWay& saves = savesOnTheirWay(); saves.uid == uid) {
                --saves.count;
                if (const auto carried = std::ranges::find(saves.avatars, avatar); carried != saves.avatars.end())
                    saves.avatars.erase(carried);
            }
            // A failed save leaves the picture on the page, to be sent again.
            if (!page || page->avatarPath != avatar || reply.ok())
                removeCrop(avatar);
            ResetUserInfoRequstComplete(reply, page, uid);
        };
        APIRequest::Create()->Send(Post, "user", sendsName ? StringMap{{"nickname", toUtf8(name)}} : StringMap(),
                                   onReply, avatarPath);
    }

    // Not bound to the page: the server keeps a save that it answers, so the device keeps it too, and says so, also
    // when the page was left before the answer came.
    static void ResetUserInfoRequstComplete(const APIReply& reply, const Ref<EditPanel_Process>& page, int uid) {
        if (!reply.ok())
            return showToast(reply.problem());
        // Not into the record of another account, or of none, that was signed in since.
        if (UserHelper::Instance().uid() != uid)
            return;
        user().nickname = reply.data()["nickname"].asText();
        user().avatar_url = reply.data()["avatar_url"].asText();
        user().sex = reply.data()["sex"].asInt() == 1 ? "男" : "女";
        // Kept at once, so that the device does not go on showing the old profile if the record is not fetched again.
        UserHelper::Instance().reSaveUserData();
        showToast("修改成功");
        if (page)
            page->SlidingPage::close();
        EventManager::Instance().Send("ReloadSetting");
        EventManager::Instance().Send(HomeEvent::reloadMine, {false});
    }

    Ref<Image> icon;
    Ref<InputField> textField;
    Ref<Text> sexObj;
    std::string avatarPath; ///< Of the picked picture, if any.
    int _savesUnanswered = 0;
    std::pair<std::string, std::string> _sentEdits; ///< By the last save.
};
REGISTER_COMPONENT(EditPanel_Process);

} // namespace app
