#pragma once

#include "engine/widgets/TableView.h"

namespace jinhua {

/// The cell of every list screen. It needs nothing that the engine's cell lacks.
using CustomTableViewCell = engine::TableViewCell;

}  // namespace jinhua
