#include "Placement.h"

#include "StoredValue.h"

namespace korvan {

namespace {

enum class Step { NewMasterPlate, NewStrip, StripStart, InStrip, TakeNext, Complete, TooBig };

// The placement as a state machine: each step does its work and names the next.
//
// The working values carry the names the placement rule gives them: i (the
// row of the next piece), SheetCount, Turned, X and Y (the free rectangle's
// top-left corner), freeWidth and freeHeight, w and h (the selected piece's
// sizes), MH, MW and kerf. Everything else is a member ending in an underscore.
class Placement {
public:
    Placement(PlacementStorage& storage, const PlacementSettings& settings, ProgressSink* progress)
        : pieces_(storage.pieces), parts_(storage.parts), remaining_(storage.remaining),
          regions_(storage.regions), progress_(progress), MH(settings.masterHeight),
          MW(settings.masterWidth), kerf(settings.kerf), rotatable_(settings.rotatable) {}

    PlacementResult run() {
        remaining_.fill(pieces_, parts_);
        setMax(static_cast<float>(remaining_.pieces()));
        Step step = Step::NewMasterPlate;
        while (step != Step::Complete && step != Step::TooBig)
            step = perform(step);
        return {step == Step::Complete ? PlacementEnd::Complete : PlacementEnd::TooBig, SheetCount,
                i};
    }

private:
    Step perform(Step step) {
        switch (step) {
        case Step::NewMasterPlate:
            return newMasterPlate();
        case Step::NewStrip:
            return newStrip();
        case Step::StripStart:
            return stripStart();
        case Step::InStrip:
            return inStrip();
        case Step::TakeNext:
            return takeNext();
        default:
            return step;
        }
    }

    Step newMasterPlate() {
        X = 0;
        Y = 0;
        freeHeight = MH;
        ++SheetCount;
        return Step::NewStrip;
    }

    Step newStrip() {
        regions_.clear();
        freeWidth = MW; // X is 0 here: every strip starts at the left edge
        return Step::StripStart;
    }

    Step stripStart() {
        if (!select())
            return Step::Complete;
        if (!fits()) {
            // On an empty master plate too the turned pieces are tried first:
            // a plate that fits only turned is no plate too big.
            if (!Turned && rotatable_) {
                turn();
                return Step::StripStart;
            }
            if (freeHeight == MH && freeWidth == MW)
                return Step::TooBig; // nothing placed on this master plate yet
            turnBack();
            return Step::NewMasterPlate;
        }
        place();
        if (w == freeWidth) { // the piece spans the whole width
            Y = Y + kerf + h;
            freeHeight = freeHeight - kerf - h;
            return Step::NewStrip;
        }
        push(X, Y + kerf + h, 0, freeHeight - kerf - h, RegionStack::StripEnd);
        X = X + kerf + w;
        freeHeight = h; // the strip's height
        freeWidth = MW - X;
        return Step::InStrip;
    }

    Step inStrip() {
        if (!select())
            return Step::Complete;
        if (!fits()) {
            if (!Turned && rotatable_) {
                turn();
                return Step::InStrip;
            }
            turnBack();
            return Step::TakeNext;
        }
        place();
        if (w < freeWidth)
            push(X + kerf + w, Y, freeWidth - kerf - w, freeHeight, RegionStack::Inner);
        if (h == freeHeight)
            return Step::TakeNext;
        Y = Y + kerf + h; // continue below the piece
        freeWidth = w;
        freeHeight = freeHeight - kerf - h;
        return Step::InStrip;
    }

    Step takeNext() {
        const RegionStack::Entry entry = regions_.pop();
        X = entry.rect.x;
        Y = entry.rect.y;
        freeWidth = entry.rect.xSize;
        freeHeight = entry.rect.ySize;
        return entry.kind == RegionStack::StripEnd ? Step::NewStrip : Step::InStrip;
    }

    // Chooses the piece to place next; false when no piece remains.
    bool select() {
        if (static_cast<float>(i) <= progressMax_)
            setValue(i);
        setMax(static_cast<float>(listEnd()));
        if (remaining_.empty())
            return false;
        selected_ = remaining_.select(freeWidth, freeHeight);
        if (fits()) {
            w = remaining_.xSize(selected_);
            h = remaining_.ySize(selected_);
        }
        return true;
    }

    // The row that ends the piece list: the number of pieces while some
    // remain, one more once none does.
    int listEnd() const { return remaining_.empty() ? i + 1 : i + remaining_.pieces(); }

    bool fits() const { return selected_ != RemainingPieces::None; }

    void place() {
        pieces_.set(i, PieceTable::XPosition, StoredValue(X));
        pieces_.set(i, PieceTable::YPosition, StoredValue(Y));
        pieces_.set(i, PieceTable::XSize, static_cast<std::int16_t>(w));
        pieces_.set(i, PieceTable::YSize, static_cast<std::int16_t>(h));
        parts_.part[static_cast<std::size_t>(i)] = remaining_.part(selected_);
        remaining_.take(selected_);
        ++i;
    }

    void turn() {
        Turned = true;
        remaining_.turn();
    }

    // Nothing fits either way: the pieces go back to their plate-list
    // orientation and the rectangle is given up.
    void turnBack() {
        Turned = false;
        if (rotatable_)
            remaining_.turn();
    }

    void push(double x, double y, double width, double height, RegionStack::Kind kind) {
        regions_.push(
            {{StoredValue(x), StoredValue(y), StoredValue(width), StoredValue(height)}, kind});
    }

    void setMax(float value) {
        progressMax_ = value;
        if (progress_)
            progress_->setMax(value);
    }

    void setValue(int value) {
        if (progress_)
            progress_->setValue(value);
    }

    PieceTable& pieces_;
    PieceParts& parts_;
    RemainingPieces& remaining_;
    RegionStack& regions_;
    ProgressSink* progress_;
    float progressMax_ = 0; // the progress bar's maximum as last set
    int selected_ = RemainingPieces::None;

    const double MH;
    const double MW;
    const double kerf;
    const bool rotatable_;
    int i = 0;
    int SheetCount = 0;
    bool Turned = false;
    double X = 0;
    double Y = 0;
    double freeWidth = 0;
    double freeHeight = 0;
    int w = 0;
    int h = 0;
};

} // namespace

PlacementResult PlacePieces(PlacementStorage& storage, const PlacementSettings& settings,
                            ProgressSink* progress) {
    return Placement(storage, settings, progress).run();
}

} // namespace korvan
