#pragma once

#include <string>

#include "engine/widgets/Menu.h"

namespace engine {

/// Gives the callback that a layout's `action` attribute names.
using LayoutActions = std::function<MenuItem::Callback(const std::string& name)>;

/// Reads a layout file: XML whose elements are nodes, nested as they are in the scene.
///
///     <layer>
///       <sprite picture="board.png" at="480 320" tag="1">
///         <label text="金币" size="24" bold="true" color="255 215 0" at="20 40" anchor="0 0.5"
///         max-width="200"/>
///       </sprite>
///       <menu at="800 90" tag="2"><item picture="ok.png" pressed="ok_down.png" action="close"
///       tag="1"/></menu>
///     </layer>
///
/// Every element (these five and `<node>`) takes `at`, `anchor`, `scale`, `tag`, `z` (0) and `visible`.
/// A file that is missing or malformed is logged by name and gives an empty layer.
Ref<Node> readLayout(const std::string& file, const LayoutActions& actions = {});

}  // namespace engine
