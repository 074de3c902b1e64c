// The start-up step that makes the special pictures, and its release.
#include "app/assets/assets.h"

bool MakeSpecialImages(bool pictures) {
    if (pictures) MakeSpecialPictures();
    return BuildPlayfieldMesh();
}

void ReleaseImages() { ReleasePlayfieldMesh(); }
