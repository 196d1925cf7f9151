#include "shop/TableViewTaskLayer.h"

namespace jinhua {

TableViewTaskLayer::TableViewTaskLayer() = default;

void TableViewTaskLayer::refresh() {}

}  // namespace jinhua
