#pragma once

#include "engine/navigation/NavPath.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace engine {

class NavMesh;

/// A point that is kept on the mesh, and the run of polygons between it and its target.
class PathFollower {
public:
    struct Corner {
        Vec3 position;
        bool isLast = false;
    };

    PathFollower();

    /// Of the polygons it enters, keeps to and searches.
    void SetClearance(Clearance clearance) { _clearance = clearance; }

    /// Starts anew at the nearest point of the mesh; false when there is none.
    bool Enter(NavMesh& mesh, Vec3 position);
    /// False for a path that does not start here, or that crosses tiles that have been replaced.
    bool Follow(NavMesh& mesh, const NavPath& path);
    void Halt();

    Vec3 Position() const;
    Vec3 Target() const;
    Corner NextCorner(NavMesh& mesh);
    /// Slides along the mesh's edges.
    void MoveTo(NavMesh& mesh, Vec3 position);

private:
    dtPathCorridor _corridor;
    Clearance _clearance = Clearance::Walker;
    int _cornersAsked = 0;
};

} // namespace engine
