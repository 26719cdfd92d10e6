/*
 * Creates a board of a given class and tags it with its id, or returns null when the creation
 * fails.
 */
#pragma once

#include "ui/base/BoardManager.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav {

template <class Board>
Board* buildBoard(BoardID id) {
    auto* board = engine::create<Board>();
    if (board) {
        board->setTag(id);
    }
    return board;
}

}  // namespace quav
