// PendingMotion: the mouse moves that arrive before the view has handled the last one, merged
// into the latest, so a slow frame never leaves the drag behind the mouse.
#pragma once

#include <optional>

#include "view/ViewInteraction.h"

class PendingMotion {
public:
    struct Move {
        int x, y;
        MouseKeys keys;
    };

    // Keeps the move in place of any waiting one; true when none was waiting, so the caller
    // schedules one handling.
    bool Add(const Move& move) {
        const bool first = !m_move.has_value();
        m_move = move;
        return first;
    }
    // The waiting move, if any; nothing waits afterwards.
    std::optional<Move> Take() {
        std::optional<Move> move = m_move;
        m_move.reset();
        return move;
    }

private:
    std::optional<Move> m_move;
};
