#pragma once
/// @file
/// The blend modes of ofEnableBlendMode (ofGraphics.h), kept in the style.

/// How blended drawing mixes its colour, weighed by its alpha, with what is there (ofEnableBlendMode).
enum ofBlendMode {
    OF_BLENDMODE_DISABLED,  ///< no blending: what is drawn replaces what is there (ofDisableBlending; the start)
    OF_BLENDMODE_ALPHA,     ///< over what is there by the drawn alpha (ofEnableBlending)
    OF_BLENDMODE_ADD,       ///< added to what is there: light adds up
    OF_BLENDMODE_SUBTRACT,  ///< taken away from what is there
    OF_BLENDMODE_MULTIPLY,  ///< what is there times the drawn colour: darker, as through a coloured glass
    OF_BLENDMODE_SCREEN,    ///< the inverse of the inverses multiplied: lighter, as two projected pictures
};
