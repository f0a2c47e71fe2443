// The cases: lit geometry under positional and directional lights with attenuation, colour
// material, textures modulated and blended, client arrays, points, a copy to a texture, and
// the matrix calls. Each case sets up all the state it uses, so the two builds start equal.
#include "tests/ffgl/cases.h"

#include <GL/gl.h>
#include <GL/glu.h>

#ifdef OSTREL_CASES_OVER_LAYER
// Built over the layer, the exported functions take the suffix Layer, otherwise Desktop, so this
// one source yields both drawCaseLayer and drawCaseDesktop as cases.h declares them.
#define CASE_NAME(name) name##Layer
#else
#define CASE_NAME(name) name##Desktop
#endif

namespace {
// Every perspective case starts here: it clears colour and depth, turns on the depth test, and
// sets a square-aspect projection with the near plane at 0.5 and a camera at (3, 2.5, 5) looking
// at the origin with +y up.
void startFrame(float fov) {
    glViewport(0, 0, kCaseEdge, kCaseEdge);
    glClearColor(0.1f, 0.15f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fov, 1.0, 0.5, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(3, 2.5, 5, 0, 0, 0, 0, 1, 0);
}

// A cube of two-unit faces whose normals are `normalLength` long (normals are not rescaled);
// corners go counter-clockwise seen from outside.
void drawCube(float normalLength, bool coloured, bool textured) {
    // Face order is +z, -z, -x, +x, +y, -y; the corners, colours and normals below are all indexed
    // by the same face number.
    const float normals[6][3] = {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    const float corners[6][4][3] = {
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
        {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}},
        {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},
        {{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}},
        {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},
        {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
    };
    // Only the +x face has alpha below 1 (0.6), so it is the face that can differ once blending is
    // on.
    const float colours[6][4] = {{1, 0.2f, 0.2f, 1}, {0.2f, 1, 0.2f, 1}, {0.2f, 0.2f, 1, 1},
                                 {1, 1, 0.2f, 0.6f}, {0.2f, 1, 1, 1}, {1, 0.2f, 1, 1}};
    // The s coordinate runs to 1.5, past the texture's edge, so the wrap mode takes part in the
    // result.
    const float texCoords[4][2] = {{0, 0}, {1.5f, 0}, {1.5f, 1}, {0, 1}};
    glBegin(GL_QUADS);
    for (int f = 0; f < 6; ++f) {
        if (coloured) glColor4f(colours[f][0], colours[f][1], colours[f][2], colours[f][3]);
        const float* n = normals[f];
        glNormal3f(n[0] * normalLength, n[1] * normalLength, n[2] * normalLength);
        for (int k = 0; k < 4; ++k) {
            if (textured) glTexCoord2f(texCoords[k][0], texCoords[k][1]);
            glVertex3f(corners[f][k][0], corners[f][k][1], corners[f][k][2]);
        }
    }
    glEnd();
}

// Light positions are transformed by the modelview matrix current at the glLightfv call, so
// callers set the lights after the camera and before any model transform. Light 1 is positional
// with its own ambient, light 2 is positional with linear attenuation, and light 0 is directional
// because its w is 0.
void setLights() {
    const float ambient1[] = {0.1f, 0.1f, 0.15f, 1}, diffuse1[] = {1, 0.8f, 0.6f, 1};
    const float position1[] = {2, 3, 2, 1};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient1);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse1);
    glLightfv(GL_LIGHT1, GL_POSITION, position1);
    const float diffuse2[] = {0.3f, 0.5f, 1, 1}, position2[] = {-3, 0.5f, 1, 1};
    glLightfv(GL_LIGHT2, GL_DIFFUSE, diffuse2);
    glLightfv(GL_LIGHT2, GL_POSITION, position2);
    glLightf(GL_LIGHT2, GL_LINEAR_ATTENUATION, 0.2f);
    const float diffuse0[] = {0.3f, 0.3f, 0.3f, 1}, direction0[] = {0, 1, 0.5f, 0};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse0);
    glLightfv(GL_LIGHT0, GL_POSITION, direction0);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_LIGHT2);
    glEnable(GL_LIGHTING);
}

// The texture is 16 by 16 RGB. Red is dark or light in 4-pixel cells, green ramps with x and blue
// with y; for example, pixel (5, 2) gives (5/4 + 2/4) = 1, which is odd, so it is (250, 80, 32).
// The mipmap chain is built, so the trilinear minifying filter has every level it needs.
GLuint checkerTexture() {
    unsigned char pixels[16 * 16 * 3];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            unsigned char* p = &pixels[(y * 16 + x) * 3];
            const bool dark = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = dark ? 40 : 250;
            p[1] = static_cast<unsigned char>(x * 16);
            p[2] = static_cast<unsigned char>(y * 16);
        }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, 16, 16, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    return name;
}

// The non-uniform 1.2 scale on x and the normals of length 2 are both seen by the lighting, which
// uses the default material because colour material is off.
void litCube() {
    startFrame(60);
    setLights();
    glRotatef(30, 1, 1, 0);
    glScalef(1.2f, 1, 1);
    drawCube(2, false, false);
}

// Colour material uses its default mode here, so each face's glColor4f drives the lit material
// colour.
void colourMaterial() {
    startFrame(60);
    setLights();
    glEnable(GL_COLOR_MATERIAL);
    glRotatef(-20, 0, 1, 0);
    drawCube(1, true, false);
}

// The first cube is drawn before blending and lighting are set, so it is unlit, depth-tested, and
// textured by the checker modulated with the colour set at 512. The second cube is lit, blended
// and not depth-tested, and setLights runs before the translate and rotate so the lights stay at
// the camera's frame.
void texturedBlended() {
    startFrame(50);
    GLuint texture = checkerTexture();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 0.6f, 0.5f, 0.7f);
    drawCube(1, false, true);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    setLights();
    glTranslatef(0.5f, 0.5f, 1);
    glRotatef(45, 0, 0, 1);
    drawCube(1, true, true);
    glDeleteTextures(1, &texture);
}

// The arrays hold eight vertices. The quad uses vertices 0 to 3 with per-vertex colours, including
// components outside 0 to 1 (1.5 in vertex 0 and -0.5 in vertex 3). The lit triangle uses vertices
// 4 to 6 with normals and no colour array.
void clientArrays() {
    startFrame(60);
    const float positions[] = {-2, -2, 0, 2, -2, 0, 2, 2, 0, -2, 2, 0,
                               -1, -1, 1, 1, -1, 1, 0, 1.5f, 1, 0, 0, 0};
    const float colours[] = {1.5f, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, -0.5f, 1, 1, 1,
                             1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0.6f, 0.8f, 0, 0.6f, 0.8f,
                             0.6f, 0, 0.8f, 0, 0, 1};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions);
    glColorPointer(4, GL_FLOAT, 0, colours);
    glDrawArrays(GL_QUADS, 0, 4);
    glDisableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, normals);
    setLights();
    glDrawArrays(GL_TRIANGLES, 4, 3);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// The orthographic projection maps one unit to one pixel. Point n sits at column n % 64 and row n
// / 64, each doubled plus 0.5; for example, n = 65 lands at (2.5, 2.5), and 64 × 2 = 128 covers
// the frame.
void pointsOrtho() {
    glViewport(0, 0, kCaseEdge, kCaseEdge);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kCaseEdge, 0, kCaseEdge, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // One point at the centre of every other pixel, each a grey of its own.
    static float positions[2 * 4096], colours[4 * 4096];
    for (int n = 0; n < 4096; ++n) {
        positions[2 * n] = float(n % 64) * 2 + 0.5f;
        positions[2 * n + 1] = float(n / 64) * 2 + 0.5f;
        colours[4 * n] = colours[4 * n + 1] = colours[4 * n + 2] = float(n) / 4095;
        colours[4 * n + 3] = 0.25f;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, positions);
    glColorPointer(4, GL_FLOAT, 0, colours);
    // Each additive pass adds 0.25 of the grey, so three passes leave 0.75 of it. The unblended
    // draw then overwrites points 0 to 1023, the bottom 16 rows of points, with their full grey.
    for (int pass = 0; pass < 3; ++pass) glDrawArrays(GL_POINTS, 0, 4096);
    glDisable(GL_BLEND);  // the blend function stays, unused
    glDrawArrays(GL_POINTS, 0, 1024);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

// A lit frame copied into a texture, then drawn magnified over a cleared frame.
void copyToTexture() {
    // litCube leaves lighting and the depth test on, and lighting is turned off below before the
    // textured quad.
    litCube();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The texture gets only level 0, so the minifying filter must not use mipmaps or the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // This copies the lower-left 64 by 64 pixels of the 128-pixel frame. The quad below then
    // spreads texels 0.1 to 0.9 of that copy, about 51 texels, over the whole frame.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 64, 64, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0.1f, 0.1f);
    glVertex2f(0, 0);
    glTexCoord2f(0.9f, 0.1f);
    glVertex2f(1, 0);
    glTexCoord2f(0.9f, 0.9f);
    glVertex2f(1, 1);
    glTexCoord2f(0.1f, 0.9f);
    glVertex2f(0, 1);
    glEnd();
    glDeleteTextures(1, &texture);
}

// Quads whose corners differ in colour and texture coordinate show the diagonal they are split
// along, which depends on whether the draw is clipped at the near plane. Begin/end pairs with
// no state change between them make one draw: first two unclipped runs, then (after a state
// change) a quad that crosses the near plane followed by a run that is drawn with it, and a
// run that reaches past the side of the frame.
void shadedRun(int quads, float left, float bottom) {
    // Corners 0 to 3 get red, green, blue and white, with texture coordinates (0,0), (2,0), (1,3)
    // and (3,3). Those coordinates are not affine across the quad, and corner 2 is also lifted in
    // y by 0.1 × (q % 3) and in z by 0.5. Quads run 20 to a row, each 0.3 wide and 0.15 tall; q =
    // 23 starts at (left + 0.9, bottom + 0.15).
    const float colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    glBegin(GL_QUADS);
    for (int q = 0; q < quads; ++q) {
        const float x = left + float(q % 20) * 0.3f, y = bottom + float(q / 20) * 0.15f;
        const float corners[4][2] = {{x, y}, {x + 0.3f, y}, {x + 0.3f, y + 0.15f + 0.1f * (q % 3)}, {x, y + 0.15f}};
        for (int k = 0; k < 4; ++k) {
            glColor4f(colours[k][0], colours[k][1], colours[k][2], 1);
            glTexCoord2f(float(k % 2) * 2 + float(k / 2), float(k / 2) * 3);
            glVertex3f(corners[k][0], corners[k][1], float(k == 2) * 0.5f);
        }
    }
    glEnd();
}

void shadedQuads() {
    startFrame(60);
    GLuint texture = checkerTexture();
    glEnable(GL_TEXTURE_2D);
    shadedRun(2, -3, 1.5f);
    shadedRun(200, -3, -2);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    // Corner 2 is about 0.21 units from the camera at (3, 2.5, 5), inside the 0.5 near distance,
    // so this quad is clipped at the near plane. The corners are coloured red, green, blue and
    // black.
    const float nearCrossing[4][3] = {{-1, -0.5f, 0}, {0.5f, -1, 0}, {2.9f, 2.4f, 4.85f}, {-0.5f, 0.5f, 0}};
    for (int k = 0; k < 4; ++k) {
        glColor4f(k == 0, k == 1, k == 2, 1);
        glTexCoord2f(0, 0);
        glVertex3f(nearCrossing[k][0], nearCrossing[k][1], nearCrossing[k][2]);
    }
    glEnd();
    shadedRun(40, -3, 0);
    glEnable(GL_TEXTURE_2D);  // a draw of its own that reaches past the frame's right edge
    // This run spans x from 1 to 7.
    shadedRun(40, 1, -3);
    glDeleteTextures(1, &texture);
}

// The order must match kCaseNames. drawCase indexes this table without a check, so the index must
// lie in 0 to kCaseCount - 1.
void (*const kCases[kCaseCount])() = {litCube, colourMaterial, texturedBlended,
                                      clientArrays, pointsOrtho, copyToTexture, shadedQuads};
}  // namespace

#ifndef OSTREL_CASES_OVER_LAYER
// The names are defined only in the desktop build, so linking both compilations gives one
// definition.
const char* const kCaseNames[kCaseCount] = {"lit cube", "colour material", "textured and blended",
                                            "client arrays", "points", "copy to texture",
                                            "shaded quads"};
#endif

void CASE_NAME(drawCase)(int index) { kCases[index](); }

// `out` must hold kMatrixValues floats. It receives, in order: the projection; the modelview after
// look-at, rotate, translate and scale; that modelview times an ortho and a 90° turn inside a
// push; and, after the pop, the modelview with a -12.5° turn about x, which shows that the pop
// restored the matrix.
void CASE_NAME(readMatrices)(float* out) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(75, 4.0 / 3.0, 0.1, 5000);
    glGetFloatv(GL_PROJECTION_MATRIX, out);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(-40, 12, 30, 5, 0, -3, 0, 1, 0);
    glRotatef(37, 0.3f, 1, 0.2f);
    glTranslatef(1, 2, 3);
    glScalef(2, 1, 0.5f);
    glGetFloatv(GL_MODELVIEW_MATRIX, out + 16);
    glPushMatrix();
    glOrtho(0, 800, 0, 600, 0, 1);
    glRotatef(90, 0, 0, 1);
    glGetFloatv(GL_MODELVIEW_MATRIX, out + 32);
    glPopMatrix();
    glRotatef(-12.5f, 1, 0, 0);
    glGetFloatv(GL_MODELVIEW_MATRIX, out + 48);
}
