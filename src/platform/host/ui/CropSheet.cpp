// Lets the user move and zoom a picture under a square, and saves what the square shows.
#include "base/Digest.h"
#include "base/Paths.h"
#include "engine/graphics/RawImage.h"
#include "engine/ui/Slider.h"
#include "platform/host/Album.h"
#include "platform/host/Messages.h"
#include "platform/host/ui/Overlay.h"
#include "platform/host/ui/Sheets.h"

namespace platform::host {

using namespace engine;

namespace {

// An upper limit: a square with a side of 2000 is saved at 512, one of 300 stays at 300.
constexpr int savedSide = 512;
// Five units of wheel movement take the zoom from 1 to 2.
constexpr float zoomPerNotch = 0.2f;

// The gestures change _crop, and showCrop then brings the view into line with it. Nothing is cut
// until the user confirms.
class CropSheet : public Sheet, public DragHandler, public WheelHandler {
public:
    static void describe(Schema<CropSheet> schema) {
        Sheet::describe(schema);
        schema.field("view", &CropSheet::_view)
            .field("zoom", &CropSheet::_zoom)
            .handler("setZoom", &CropSheet::setZoom)
            .handler("confirm", &CropSheet::confirm);
    }

    void show(Picture picture) {
        // Reads the size before the picture is moved into the texture, from which confirm later
        // gets it back.
        _crop = SquareCrop(picture.size());
        _view->setTexture(Texture(std::move(picture)));
        showCrop();
    }

    void onDrag(const PointerEvent& event) override {
        // The picture follows the pointer, so the square moves the other way: 30 to the right on a
        // view 300 wide shifts it left by 0.1 of its side. Dividing by the view's size gives the
        // fractions that move expects.
        _crop.move(Vec2(-event.delta.x, event.delta.y) / _view->node().worldRect().size());
        showCrop();
    }

    void onScroll(const PointerEvent& event) override {
        // Turns the slider and leaves _crop alone. The "setZoom" handler is the one way for a zoom
        // to reach the crop, which keeps slider and picture in step.
        _zoom->setValue(_zoom->value() + event.delta.y * zoomPerNotch);
    }

private:
    void setZoom(float zoom) {
        _crop.setZoom(zoom);
        showCrop();
    }

    void showCrop() {
        const Vec2 from = _crop.area().min / _view->texture().size();
        const Vec2 to = _crop.area().max / _view->texture().size();
        // The area counts y from the top and the texture from the bottom, so the ends swap. With
        // the square at the top of a 100 by 200 picture, y runs from 0 to 0.5 and v from 0.5 to 1.
        _view->setUvRect({{from.x, 1 - to.y}, {to.x, 1 - from.y}});
    }

    void confirm() {
        // A new name each time, since pictures are cached by their path.
        const Path file = cacheFolder() / fmt::format("crop-{}.png", secureToken(6));
        // On failure the sheet stays open with its crop, so the user can try again.
        if (const Saved saved = writeFile(file, _crop.cut(_view->texture().picture(), savedSide).encodePng()); !saved)
            return Overlay::instance().notify("icon:error_outline", "保存失败",
                                              saved.lackedRoom() ? "存储空间不足，无法保存裁剪后的图片"
                                                                 : "无法保存裁剪后的图片");
        sendToBridge("onImagePicked", file);
        node().destroy();
    }

    Ref<RawImage> _view;
    Ref<Slider> _zoom;
    SquareCrop _crop;
};
REGISTER_COMPONENT(CropSheet);

} // namespace

void cropPicture(const Path& file) {
    // Loaded before a sheet is opened, so an unreadable file leaves the current sheet in place.
    if (std::optional<Picture> picture = Picture::load(file))
        Overlay::instance().openSheet("CropSheet").require<CropSheet>().show(std::move(*picture));
    else
        Overlay::instance().notify("icon:broken_image", "无法打开这张图片", file.filename());
}

} // namespace platform::host
