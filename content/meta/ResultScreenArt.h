#pragma once
// The picture of the result screens: over the panel a trophy (a win) or a fallen fighter (a loss)
// in a burst of light, and a ribbon behind the title.
namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vexlore::Content {

void DressResultPanel(Engine::Image& panel, Engine::Text& title, bool win);

}  // namespace Vexlore::Content
