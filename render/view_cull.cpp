// Clip planes from the current matrices, and the ball-outside-a-plane test.
#include "render/view_cull.h"

#include <GL/gl.h>

#include <cmath>

// Forms the six clip planes from the current GL matrices and tests a ball against each one; the
// rows are not normalised, so the margin is measured in their scale.
ClipRows currentClipRows() {
    float projection[16], modelview[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    double clip[4][4] = {};  // [row][column]
    // GL matrices are column-major, so this loop forms projection times modelview.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int k = 0; k < 4; ++k)
                clip[row][column] += double(projection[k * 4 + row]) * modelview[column * 4 + k];
    const int kAxis[6] = {2, 2, 0, 0, 1, 1};
    ClipRows planes;
    // Even planes add the axis row to w, and odd planes subtract it.
    for (int plane = 0; plane < 6; ++plane)
        for (int column = 0; column < 4; ++column)
            planes.rows[plane][column] =
                clip[3][column] + (plane % 2 == 0 ? 1 : -1) * clip[kAxis[plane]][column];
    return planes;
}

bool ballOutsideView(const ClipRows& planes, Vector3 centre, float radius, double margin) {
    for (const auto& row : planes.rows) {
        const double atCentre = row[0] * centre.x + row[1] * centre.y + row[2] * centre.z + row[3];
        const double reach = radius * std::sqrt(row[0] * row[0] + row[1] * row[1] + row[2] * row[2]);
        // For example, with row (1,0,0,2), centre x -5 and radius 2: -3 + 2 = -1, which is below
        // -0.01, so the ball is outside.
        if (atCentre + reach < -margin) return true;
    }
    return false;
}
