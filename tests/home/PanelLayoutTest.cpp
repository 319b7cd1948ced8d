// Every panel of the game's scene keeps its pictures and buttons (those showing now) inside its trim
// line; only its title ribbon and its corner buttons stand out, on purpose.
#include <gtest/gtest.h>

#include <functional>

#include "HomeLifeFixture.h"
#include "app/scenes/UiKit.h"
#include "platform/UiImage.h"
#include "platform/UiRect.h"

namespace qb::test {
namespace {

void VisitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (Transform* child : object.transform().children()) VisitTree(child->gameObject(), visit);
}

bool StandsOutOnPurpose(const GameObject& part) {
    const std::string& name = part.name();
    return name.ends_with("Ribbon") || name.ends_with("CloseButton") || name.ends_with("BackButton");
}

struct PanelLayout : HomeLifeFixture {};

TEST_F(PanelLayout, PicturesAndButtonsStayInsideThePanelTrim) {
    EnterHome({"Quillby"});
    int panels = 0;
    scene().ForEachObject([&](GameObject& panel) {
        // A panel of the kit: the one that has a title ribbon of its own.
        if (!panel.FindChild(panel.name() + "Ribbon")) return;
        ++panels;
        const ScreenRect outer = UiRect::PlacementOf(panel).Screen();
        const ScreenRect inner{
            outer.position + Vec2{UiKit::kPanelSideTrim, UiKit::kPanelSideTrim},
            outer.size - Vec2{2.0f * UiKit::kPanelSideTrim, UiKit::kPanelSideTrim + UiKit::kPanelBottomTrim}};
        for (Transform* child : panel.transform().children()) {
            if (StandsOutOnPurpose(child->gameObject())) continue;
            VisitTree(child->gameObject(), [&](GameObject& part) {
                if (!part.activeSelf() || !part.GetComponent<UiImage>()) return;
                const ScreenRect r = UiRect::PlacementOf(part).Screen();
                EXPECT_TRUE(r.position.x >= inner.position.x && r.position.y >= inner.position.y &&
                            r.max().x <= inner.max().x && r.max().y <= inner.max().y)
                    << part.name() << " at " << r.position.x << "," << r.position.y << " to " << r.max().x
                    << "," << r.max().y << " crosses the trim of " << panel.name();
            });
        }
    });
    EXPECT_GT(panels, 10);
}

}  // namespace
}  // namespace qb::test
