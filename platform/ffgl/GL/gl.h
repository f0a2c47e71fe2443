// Stands in for the desktop GL header where only OpenGL ES 3 exists: the classic names the
// show uses, mapped onto the fixed-function layer.
#pragma once
#include "platform/ffgl/ffgl.h"

// Each classic name below is swapped for its ff function by the preprocessor, so a source that
// includes this header reaches the fixed-function layer with its calls unchanged.
#define glEnable ffEnable
#define glDisable ffDisable
#define glGetFloatv ffGetFloatv
#define glHint ffHint
#define glShadeModel ffShadeModel
#define glMatrixMode ffMatrixMode
#define glLoadIdentity ffLoadIdentity
#define glPushMatrix ffPushMatrix
#define glPopMatrix ffPopMatrix
#define glLoadMatrixf ffLoadMatrixf
#define glMultMatrixf ffMultMatrixf
#define glTranslatef ffTranslatef
#define glRotatef ffRotatef
#define glScalef ffScalef
#define glOrtho ffOrtho
#define glLightfv ffLightfv
#define glLightf ffLightf
#define glBegin ffBegin
#define glEnd ffEnd
#define glVertex2f ffVertex2f
#define glVertex3f ffVertex3f
#define glNormal3f ffNormal3f
#define glColor3f ffColor3f
#define glColor4f ffColor4f
#define glTexCoord2f ffTexCoord2f
#define glEnableClientState ffEnableClientState
#define glDisableClientState ffDisableClientState
#define glVertexPointer ffVertexPointer
#define glNormalPointer ffNormalPointer
#define glColorPointer ffColorPointer
#define glTexCoordPointer ffTexCoordPointer
#define glDrawArrays ffDrawArrays
// Going through ffUseProgram lets the layer draw its pending vertices and note the caller's
// program, which ffSubmit then draws with instead of its own.
#define glUseProgram ffUseProgram
#define glBlendFunc ffBlendFunc
#define glBindTexture ffBindTexture
#define glTexImage2D ffTexImage2D
#define glReadPixels ffReadPixels
// From glClear through glFinish the names map to the wrappers in flushing.cpp, which draw the
// pending vertices before the context call, so a clear or a read sees every earlier draw.
#define glClear ffClear
#define glClearColor ffClearColor
#define glViewport ffViewport
#define glScissor ffScissor
#define glDepthFunc ffDepthFunc
#define glDepthMask ffDepthMask
#define glCullFace ffCullFace
#define glFrontFace ffFrontFace
#define glTexParameteri ffTexParameteri
#define glDeleteTextures ffDeleteTextures
#define glCopyTexImage2D ffCopyTexImage2D
#define glCopyTexSubImage2D ffCopyTexSubImage2D
#define glFinish ffFinish
