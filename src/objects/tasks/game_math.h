// The small math every game object uses. Angles: 0 points down (+y), pi/2
// right (+x); speed s along a is (s * SinF(a), s * CosF(a)). All results are
// single precision and computed the same way on every run, because replays
// repeat them bit for bit.
#pragma once

#include <cstdint>

#include "kit/kit.h"

class Character;

// pi as the game's angle constants write it.
constexpr float kPi = 3.14159f;
constexpr double kPiD = 3.14159;
constexpr double kHalfPiD = 1.570795;
constexpr double kTwoPiD = 6.28318;

// The game's own sine, cosine and arc tangent: the same bits on every
// compiler and C library (the system's differ in the last bit), within a few
// units in the last place of the true values. Non-finite angles give NaN.
double SinD(double a);
double CosD(double a);
double Atan2D(double a, double b);
// A digest of SinF, CosF and Atan2F over a fixed set of inputs: equal on two
// machines when their results are.
uint64_t GameMathDigest();

float SinF(float a);
float CosF(float a);
float Atan2F(float a, float b);  // atan2(a, b); called with (dx, dy)
float AngleTo(float x1, float y1, float x2, float y2);
// Direction from a unit to the ship (or any other character).
float AimAngle(const Character& from, const Character& ship);

float Distance(float x1, float y1, float x2, float y2);  // never below 0.01
float VectorLength(float vx, float vy);                  // never below 0.01
void NormalizeVector(float& vx, float& vy);              // a zero vector stays zero
// Turns the velocity by t radians: the direction angle decreases by t.
void RotateVelocity(float& vx, float& vy, float t);
// The same with d in degrees per second (one sixtieth of d per frame).
void RotateVelocityDeg(float& vx, float& vy, float d);

// a wrapped into [-pi, pi), quantised to 0.01 degree.
float WrapAngle(float a);
// One step of at most step from a toward b; b itself once within reach.
float TurnToward(float a, float b, float step);

// One of -1.00, -0.98, ..., 1.00 from a single draw of the kit's generator.
float RandomSigned();
// PlayState.difficulty, at most 5.
int ClampedDifficulty();
// a * 255 / b in integers, clamped to 0..255.
int Ratio255(int32_t a, int32_t b);
// v truncated toward zero, clamped to the int32 range; NaN gives 0. For values
// read from data, where a plain cast of an infinity or NaN is undefined.
int32_t TruncToInt(float v);

// How far (x, y) may travel along a before leaving x 10..430, y 10..550
// (the field in the coordinates of the field picture).
float EdgeDistance(float x, float y, float a);

// Draws image stretched on a quad along direction a with its top edge across
// the front end: from (x, y) forward when anchored, else centred on (x, y).
void DrawBeamQuad(KitImage image, float x, float y, float a, float backHalfWidth,
                  float frontHalfWidth, float length, bool anchored);
