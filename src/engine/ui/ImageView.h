#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a picture. It is as large as the picture until it is given another size.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(const std::string& frame) { setFrame(frame); }

    const std::string& frame() const { return _picture.frame(); }
    /// A sprite frame or a picture file; the empty name shows nothing.
    void setFrame(const std::string& frame);
    void setFit(Fit fit) { _fit = fit; }

    Node* copyAlone() const override { return copyOf(*this); }
    void copyFrom(const ImageView& other);

protected:
    const Picture& picture() const { return _picture; }
    void draw(Canvas& canvas, const DrawState& state) override;
    /// Fills the widget with another picture, fitted like its own.
    void drawPicture(Canvas& canvas, const DrawState& state, const Picture& picture) const;

private:
    Picture _picture;
    Fit _fit = Fit::Stretch;
};

}  // namespace engine
