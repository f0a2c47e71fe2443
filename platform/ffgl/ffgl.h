// A fixed-function OpenGL 1.x subset over OpenGL ES 3 (WebGL2 in the browser): matrix stacks,
// immediate mode with current attributes, quads, client arrays, per-vertex lighting with
// positional lights, texture modulate and the enable flags ES lacks. The show's sources call
// the classic names; GL/gl.h in this folder maps them onto these functions.
#pragma once
#include <GLES3/gl3.h>

typedef double GLdouble;
typedef double GLclampd;

#define GL_QUADS 0x0007
#define GL_QUAD_STRIP 0x0008
#define GL_POLYGON 0x0009
#define GL_LIGHTING 0x0B50
#define GL_COLOR_MATERIAL 0x0B57
#define GL_NORMALIZE 0x0BA1
#define GL_LIGHT0 0x4000
#define GL_LIGHT1 0x4001
#define GL_LIGHT2 0x4002
#define GL_LIGHT3 0x4003
#define GL_LIGHT4 0x4004
#define GL_LIGHT5 0x4005
#define GL_LIGHT6 0x4006
#define GL_LIGHT7 0x4007
#define GL_AMBIENT 0x1200
#define GL_DIFFUSE 0x1201
#define GL_SPECULAR 0x1202
#define GL_POSITION 0x1203
#define GL_CONSTANT_ATTENUATION 0x1207
#define GL_LINEAR_ATTENUATION 0x1208
#define GL_QUADRATIC_ATTENUATION 0x1209
#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701
#define GL_MODELVIEW_MATRIX 0x0BA6
#define GL_PROJECTION_MATRIX 0x0BA7
#define GL_VERTEX_ARRAY 0x8074
#define GL_NORMAL_ARRAY 0x8075
#define GL_COLOR_ARRAY 0x8076
#define GL_TEXTURE_COORD_ARRAY 0x8078
#define GL_FLAT 0x1D00
#define GL_SMOOTH 0x1D01
#define GL_PERSPECTIVE_CORRECTION_HINT 0x0C50
#define GL_BGRA 0x80E1
#define GL_BGR 0x80E0

void ffEnable(GLenum cap);
void ffDisable(GLenum cap);
void ffGetFloatv(GLenum name, GLfloat* values);
void ffHint(GLenum target, GLenum mode);
void ffShadeModel(GLenum mode);

void ffMatrixMode(GLenum mode);
void ffLoadIdentity();
void ffPushMatrix();
void ffPopMatrix();
void ffLoadMatrixf(const GLfloat* m);
void ffMultMatrixf(const GLfloat* m);
void ffTranslatef(GLfloat x, GLfloat y, GLfloat z);
void ffRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void ffScalef(GLfloat x, GLfloat y, GLfloat z);
void ffOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble nearVal,
             GLdouble farVal);
void ffPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar);
void ffLookAt(GLdouble eyeX, GLdouble eyeY, GLdouble eyeZ, GLdouble centerX, GLdouble centerY,
              GLdouble centerZ, GLdouble upX, GLdouble upY, GLdouble upZ);

void ffLightfv(GLenum light, GLenum name, const GLfloat* values);
void ffLightf(GLenum light, GLenum name, GLfloat value);

void ffBegin(GLenum mode);
void ffEnd();
void ffVertex2f(GLfloat x, GLfloat y);
void ffVertex3f(GLfloat x, GLfloat y, GLfloat z);
void ffNormal3f(GLfloat x, GLfloat y, GLfloat z);
void ffColor3f(GLfloat r, GLfloat g, GLfloat b);
void ffColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
void ffTexCoord2f(GLfloat s, GLfloat t);

void ffEnableClientState(GLenum array);
void ffDisableClientState(GLenum array);
void ffVertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer);
void ffNormalPointer(GLenum type, GLsizei stride, const void* pointer);
void ffColorPointer(GLint size, GLenum type, GLsizei stride, const void* pointer);
void ffTexCoordPointer(GLint size, GLenum type, GLsizei stride, const void* pointer);
void ffDrawArrays(GLenum mode, GLint first, GLsizei count);
void ffUseProgram(GLuint program);

void ffBlendFunc(GLenum source, GLenum destination);
void ffBindTexture(GLenum target, GLuint texture);
void ffTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const void* pixels);
GLint ffBuild2DMipmaps(GLenum target, GLint components, GLsizei width, GLsizei height,
                       GLenum format, GLenum type, const void* pixels);
void ffReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  void* pixels);

// Draws what is pending; called before any state change and before reading the frame.
void ffFlush();

// Context calls that draw, read or change what pending vertices are drawn with.
void ffClear(GLbitfield mask);
void ffClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
void ffViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void ffScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void ffDepthFunc(GLenum func);
void ffDepthMask(GLboolean flag);
void ffCullFace(GLenum mode);
void ffFrontFace(GLenum mode);
void ffTexParameteri(GLenum target, GLenum name, GLint value);
void ffDeleteTextures(GLsizei count, const GLuint* textures);
void ffCopyTexImage2D(GLenum target, GLint level, GLenum format, GLint x, GLint y, GLsizei width,
                      GLsizei height, GLint border);
void ffCopyTexSubImage2D(GLenum target, GLint level, GLint xOffset, GLint yOffset, GLint x,
                         GLint y, GLsizei width, GLsizei height);
void ffFinish();

// Drops the layer's GL objects and state (the context they lived in is gone).
void ffReset();
