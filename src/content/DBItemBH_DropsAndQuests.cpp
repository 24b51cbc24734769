// Monster drops and quest items, ids 1236 to 1479: the last runs of rows.
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "content/DBQuestBH.h"
#include "rules/cAction.h"

using namespace itemrows;

// Builds the monster-drop rows as one flat run of crMD calls, with no loop, branch or shared
// table. Every call has the same shape: the row, a name built by displayName from the row's name
// as text, a second string, a figure between 0.23 and 0.98, a craft group, and a closing 0. The
// trailing numbers rise by one per call, from 1236 to 1454, which makes 219 rows. They are plain
// comments that the compiler does not check, so adding, removing or moving a call means
// renumbering them by hand.
void DBItemBH::load_MonsterDrops() {
    // Which creatures drop a row fixes its final potency, element and price when the bodies load.
    crMD(rRatTooth, displayName("rRatTooth"), "rRatTooth", 0.33f, CRAFT_ALCHEMY_HP, 0);                   // 1236
    // The craft group is chosen row by row, not creature by creature: the four rat drops go to
    // three different groups, and this is the one row in the method that uses
    // CRAFT_SIMPLEINGREDIENT. The figure does follow a pattern here, climbing by 0.10 per drop:
    // 0.33, 0.43, 0.53, 0.63. Other families below break that pattern, so read the figure from the
    // row and don't work it out from its place in the family.
    crMD(rRatTail, displayName("rRatTail"), "rRatTail", 0.43f, CRAFT_SIMPLEINGREDIENT, 0);                // 1237
    crMD(rRatGoldenFur, displayName("rRatGoldenFur"), "rRatGoldenFur", 0.53f, CRAFT_JEWEL_SOUL, 0);       // 1238
    crMD(rRatEye, displayName("rRatEye"), "rRatEye", 0.63f, CRAFT_ALCHEMY_HP, 0);                         // 1239
    crMD(rSpiderLeg, displayName("rSpiderLeg"), "rSpiderLeg", 0.43f, CRAFT_ALCHEMY_HP, 0);                // 1240
    crMD(rSpiderWeb, displayName("rSpiderWeb"), "rSpiderWeb", 0.53f, CRAFT_ALCHEMY_MP, 0);                // 1241
    crMD(rSpiderQueenSac, displayName("rSpiderQueenSac"), "rSpiderQueenSac", 0.73f, CRAFT_ALCHEMY_MP, 0); // 1242
    // The snake skins show that neither colour nor position settles a row's values. Green and
    // Rainbow share CRAFT_SMITH while Gold, Red and Dessert each go to a different alchemy group,
    // and the figure drops back from 0.63 for Dessert to 0.53 for Rainbow. Reordering the rows by
    // figure would therefore break the run of trailing ids.
    crMD(rSnakeSkin_Green, displayName("rSnakeSkin_Green"), "rSnakeSkin_Green", 0.3f, CRAFT_SMITH, 0);    // 1243
    crMD(rSnakeSkin_Gold, displayName("rSnakeSkin_Gold"), "rSnakeSkin_Gold", 0.4f, CRAFT_ALCHEMY_MP, 0);  // 1244
    crMD(rSnakeSkin_Red, displayName("rSnakeSkin_Red"), "rSnakeSkin_Red", 0.53f, CRAFT_ALCHEMY_HP, 0);    // 1245
    // The spelling Dessert stands in the identifier and in both strings. The compiler checks the
    // identifier alone, because the strings are just text to it, so a rename that misses one of
    // them still builds. Change the three together. Where a call wraps, as here, the id comment
    // sits after its last argument and belongs to the whole call.
    crMD(rSnakeSkin_Dessert, displayName("rSnakeSkin_Dessert"), "rSnakeSkin_Dessert", 0.63f, CRAFT_ALCHEMY_CREATURE,
         0);                                                                                                    // 1246
    crMD(rSnakeSkin_Rainbow, displayName("rSnakeSkin_Rainbow"), "rSnakeSkin_Rainbow", 0.53f, CRAFT_SMITH, 0);   // 1247
    crMD(rSnakeFang, displayName("rSnakeFang"), "rSnakeFang", 0.43f, CRAFT_ALCHEMY_HP, 0);                      // 1248
    crMD(rSerpentTongue, displayName("rSerpentTongue"), "rSerpentTongue", 0.73f, CRAFT_ALCHEMY_HP, 0);          // 1249
    crMD(rSerpentCrown, displayName("rSerpentCrown"), "rSerpentCrown", 0.85f, CRAFT_ALCHEMY_CREATURE, 0);       // 1250
    // CRAFT_ALCHEMY_WING is used by ten rows in this method, and each of them has Wing in its
    // name. The reverse does not hold: the two demon wings further down are CRAFT_SMITH. Nothing
    // derives the group from the name, so a new wing row needs its group written out like any
    // other.
    crMD(rBatWing, displayName("rBatWing"), "rBatWing", 0.53f, CRAFT_ALCHEMY_WING, 0);                          // 1251
    crMD(rBatFang, displayName("rBatFang"), "rBatFang", 0.63f, CRAFT_ALCHEMY_MP, 0);                            // 1252
    crMD(rBatEar, displayName("rBatEar"), "rBatEar", 0.83f, CRAFT_ALCHEMY_HP, 0);                               // 1253
    crMD(rSlipperySlime, displayName("rSlipperySlime"), "rSlipperySlime", 0.76f, CRAFT_ALCHEMY_HP, 0);          // 1254
    // Plauged is spelled the same way in the identifier and in both strings, which keeps the three
    // in agreement. The two goo rows also differ in more than their figure, with
    // CRAFT_ALCHEMY_HASTE here and CRAFT_ALCHEMY_BRAIN for the poison row.
    crMD(rGooPlauged, displayName("rGooPlauged"), "rGooPlauged", 0.43f, CRAFT_ALCHEMY_HASTE, 0);                // 1255
    crMD(rGooPoison, displayName("rGooPoison"), "rGooPoison", 0.73f, CRAFT_ALCHEMY_BRAIN, 0);                   // 1256
    crMD(rSaltsFire, displayName("rSaltsFire"), "rSaltsFire", 0.453f, CRAFT_ALCHEMY_HP, 0);                     // 1257
    crMD(rSaltsCursed, displayName("rSaltsCursed"), "rSaltsCursed", 0.53f, CRAFT_ALCHEMY_HP, 0);                // 1258
    // This row leaves the group of its two siblings: the fire and cursed salts are
    // CRAFT_ALCHEMY_HP, while this one is a jewel ingredient with the much higher figure 0.83. The
    // similarly named rSpiritSalts rows further down are separate items, all of them CRAFT_SMITH.
    crMD(rSaltsEarthed, displayName("rSaltsEarthed"), "rSaltsEarthed", 0.83f, CRAFT_JEWEL_KNOWLEDGE, 0);        // 1259
    crMD(rFlexibleSkin, displayName("rFlexibleSkin"), "rFlexibleSkin", 0.53f, CRAFT_ALCHEMY_HP, 0);             // 1260
    crMD(rLivingMuscle, displayName("rLivingMuscle"), "rLivingMuscle", 0.83f, CRAFT_ALCHEMY_CREATURE, 0);       // 1261
    crMD(rFungus, displayName("rFungus"), "rFungus", 0.63f, CRAFT_ALCHEMY_HP, 0);                               // 1262
    crMD(rFungusDecaying, displayName("rFungusDecaying"), "rFungusDecaying", 0.67f, CRAFT_ALCHEMY_HP, 0);       // 1263
    crMD(rCrabHorn, displayName("rCrabHorn"), "rCrabHorn", 0.65f, CRAFT_ALCHEMY_MP, 0);                         // 1264
    crMD(rCrabLeg, displayName("rCrabLeg"), "rCrabLeg", 0.8f, CRAFT_ALCHEMY_HP, 0);                             // 1265
    crMD(rCrabIceEye, displayName("rCrabIceEye"), "rCrabIceEye", 0.83f, CRAFT_ALCHEMY_MP, 0);                   // 1266
    crMD(rCrabFireShell, displayName("rCrabFireShell"), "rCrabFireShell", 0.96f, CRAFT_ALCHEMY_HP, 0);          // 1267
    crMD(rWolfPelt, displayName("rWolfPelt"), "rWolfPelt", 0.33f, CRAFT_ALCHEMY_MP, 0);                         // 1268
    crMD(rWolfTail, displayName("rWolfTail"), "rWolfTail", 0.43f, CRAFT_ALCHEMY_HP, 0);                         // 1269
    crMD(rWolfFang, displayName("rWolfFang"), "rWolfFang", 0.53f, CRAFT_ALCHEMY_POWER, 0);                      // 1270
    crMD(rBlackWolfHeart, displayName("rBlackWolfHeart"), "rBlackWolfHeart", 0.63f, CRAFT_ALCHEMY_CREATURE, 0); // 1271
    crMD(rGrubFat, displayName("rGrubFat"), "rGrubFat", 0.43f, CRAFT_ALCHEMY_HP, 0);                            // 1272
    crMD(rGrubEgg, displayName("rGrubEgg"), "rGrubEgg", 0.53f, CRAFT_JEWEL_JUSTICE, 0);                         // 1273
    crMD(rMothWing, displayName("rMothWing"), "rMothWing", 0.33f, CRAFT_ALCHEMY_WING, 0);                       // 1274
    crMD(rMothEyeIce, displayName("rMothEyeIce"), "rMothEyeIce", 0.73f, CRAFT_ALCHEMY_HP, 0);                   // 1275
    crMD(rMothDustDark, displayName("rMothDustDark"), "rMothDustDark", 0.543f, CRAFT_ALCHEMY_CREATURE, 0);      // 1276
    crMD(rAligatorTooth, displayName("rAligatorTooth"), "rAligatorTooth", 0.33f, CRAFT_ALCHEMY_HASTE, 0);       // 1277
    crMD(rAligatorSkin, displayName("rAligatorSkin"), "rAligatorSkin", 0.573f, CRAFT_ALCHEMY_HP, 0);            // 1278
    // Siler and Aligator are the spellings used in the identifier and in both strings. A search
    // for the usual spelling of either word will not find this row, and correcting just one of the
    // three places would leave the strings at odds with the identifier without any compile error.
    crMD(rSilerAligatorSkin, displayName("rSilerAligatorSkin"), "rSilerAligatorSkin", 0.73f, CRAFT_ALCHEMY_TEA,
         0);                                                                                                 // 1279
    // The three Naric drops all go to CRAFT_SMITH and rise in steps of 0.20: 0.23, 0.43, 0.63. The
    // starting 0.23 is the lowest figure in this method, shared with rFalhornEgg and rKoboldNose.
    crMD(rNaricScale, displayName("rNaricScale"), "rNaricScale", 0.23f, CRAFT_SMITH, 0);                     // 1280
    crMD(rNaricScaleFire, displayName("rNaricScaleFire"), "rNaricScaleFire", 0.43f, CRAFT_SMITH, 0);         // 1281
    crMD(rNaricHorn, displayName("rNaricHorn"), "rNaricHorn", 0.63f, CRAFT_SMITH, 0);                        // 1282
    crMD(rLurtakBlubber, displayName("rLurtakBlubber"), "rLurtakBlubber", 0.43f, CRAFT_ALCHEMY_BRAIN, 0);    // 1283
    crMD(rLurtakTongue, displayName("rLurtakTongue"), "rLurtakTongue", 0.73f, CRAFT_ALCHEMY_CREATURE, 0);    // 1284
    crMD(rLurtakHorn, displayName("rLurtakHorn"), "rLurtakHorn", 0.83f, CRAFT_ALCHEMY_PORTAL, 0);            // 1285
    crMD(rFalhornFeather, displayName("rFalhornFeather"), "rFalhornFeather", 0.33f, CRAFT_ALCHEMY_MP, 0);    // 1286
    crMD(rFalhornEgg, displayName("rFalhornEgg"), "rFalhornEgg", 0.23f, CRAFT_ALCHEMY_HP, 0);                // 1287
    crMD(rRainbirdFeather, displayName("rRainbirdFeather"), "rRainbirdFeather", 0.53f, CRAFT_JEWEL_SOUL, 0); // 1288
    crMD(rRainbirdEgg, displayName("rRainbirdEgg"), "rRainbirdEgg", 0.73f, CRAFT_ALCHEMY_POWER, 0);          // 1289
    crMD(rKusmutiTongue, displayName("rKusmutiTongue"), "rKusmutiTongue", 0.43f, CRAFT_ALCHEMY_CREATURE, 0); // 1290
    // Hearts are a good example of why a group can't be read off a body part. The ten rows with
    // Heart in their name are spread over seven craft groups: this one is CRAFT_JEWEL_KNOWLEDGE,
    // rBlackWolfHeart is CRAFT_ALCHEMY_CREATURE, rGrintelHeart is CRAFT_ALCHEMY_TEA and
    // rValchistHeart is CRAFT_SMITH.
    crMD(rKusmutiHeart, displayName("rKusmutiHeart"), "rKusmutiHeart", 0.83f, CRAFT_JEWEL_KNOWLEDGE, 0);     // 1291
    crMD(rLamohttelFace, displayName("rLamohttelFace"), "rLamohttelFace", 0.43f, CRAFT_ALCHEMY_CREATURE, 0); // 1292
    crMD(rLamohttelWool, displayName("rLamohttelWool"), "rLamohttelWool", 0.73f, CRAFT_ALCHEMY_HP, 0);       // 1293
    crMD(rGoblinEye, displayName("rGoblinEye"), "rGoblinEye", 0.43f, CRAFT_ALCHEMY_HP, 0);                   // 1294
    crMD(rGoblinEar, displayName("rGoblinEar"), "rGoblinEar", 0.53f, CRAFT_ALCHEMY_HP, 0);                   // 1295
    crMD(rGoblinBlood, displayName("rGoblinBlood"), "rGoblinBlood", 0.73f, CRAFT_JEWEL_JUSTICE, 0);          // 1296
    crMD(rGoblinSkin, displayName("rGoblinSkin"), "rGoblinSkin", 0.84f, CRAFT_ALCHEMY_POWER, 0);             // 1297
    crMD(rKoboldNose, displayName("rKoboldNose"), "rKoboldNose", 0.23f, CRAFT_ALCHEMY_HP, 0);                // 1298
    crMD(rKoboldTongue, displayName("rKoboldTongue"), "rKoboldTongue", 0.43f, CRAFT_ALCHEMY_BRAIN, 0);       // 1299
    crMD(rKoboldFoot, displayName("rKoboldFoot"), "rKoboldFoot", 0.63f, CRAFT_ALCHEMY_MP, 0);                // 1300
    crMD(rKoboldSalts, displayName("rKoboldSalts"), "rKoboldSalts", 0.86f, CRAFT_ALCHEMY_MP, 0);             // 1301
    crMD(rCurfianSkin, displayName("rCurfianSkin"), "rCurfianSkin", 0.43f, CRAFT_ALCHEMY_MP, 0);             // 1302
    crMD(rCurfianSkull, displayName("rCurfianSkull"), "rCurfianSkull", 0.53f, CRAFT_ALCHEMY_HASTE, 0);       // 1303
    crMD(rCurfianSoulFragment, displayName("rCurfianSoulFragment"), "rCurfianSoulFragment", 0.73f, CRAFT_ALCHEMY_MP,
         0);                                                                                                     // 1304
    crMD(rCurfianBone, displayName("rCurfianBone"), "rCurfianBone", 0.93f, CRAFT_ALCHEMY_MP, 0);                 // 1305
    crMD(rRhagdolosHair, displayName("rRhagdolosHair"), "rRhagdolosHair", 0.33f, CRAFT_ALCHEMY_MP, 0);           // 1306
    crMD(rRhagdolosHorn, displayName("rRhagdolosHorn"), "rRhagdolosHorn", 0.43f, CRAFT_ALCHEMY_HP, 0);           // 1307
    // Despite its name this row belongs to CRAFT_ALCHEMY_ELIXER, not CRAFT_ALCHEMY_BRAIN. The rows
    // in the brain group are others, such as rGooPoison, rKoboldTongue and rTrollkynHand. The
    // group constant decides where the ingredient is filed, and the name has no say in it.
    crMD(rRhagdolosBrain, displayName("rRhagdolosBrain"), "rRhagdolosBrain", 0.53f, CRAFT_ALCHEMY_ELIXER, 0);    // 1308
    crMD(rRhagdolosHide, displayName("rRhagdolosHide"), "rRhagdolosHide", 0.83f, CRAFT_JEWEL_KNOWLEDGE, 0);      // 1309
    crMD(rSkinritBone, displayName("rSkinritBone"), "rSkinritBone", 0.35f, CRAFT_ALCHEMY_POWER, 0);              // 1310
    crMD(rSkinritFin, displayName("rSkinritFin"), "rSkinritFin", 0.45f, CRAFT_ALCHEMY_MP, 0);                    // 1311
    crMD(rSkinritScale, displayName("rSkinritScale"), "rSkinritScale", 0.55f, CRAFT_JEWEL_JUSTICE, 0);           // 1312
    crMD(rSkinritSkull, displayName("rSkinritSkull"), "rSkinritSkull", 0.7f, CRAFT_JEWEL_KNOWLEDGE, 0);          // 1313
    crMD(rMinotaurHorn, displayName("rMinotaurHorn"), "rMinotaurHorn", 0.3f, CRAFT_ALCHEMY_ELIXER, 0);           // 1314
    crMD(rMinotaurHoof, displayName("rMinotaurHoof"), "rMinotaurHoof", 0.4f, CRAFT_JEWEL_SOUL, 0);               // 1315
    // Minotaur is shortened to Minotaur's own variant rMinotaurFur here, and the same text is
    // repeated in both strings. As with every row, the identifier and the strings have to be
    // edited together, since the compiler can't compare them.
    crMD(rMinotaurFur, displayName("rMinotaurFur"), "rMinotaurFur", 0.5f, CRAFT_ALCHEMY_HASTE, 0);               // 1316
    crMD(rMinotaurSkull, displayName("rMinotaurSkull"), "rMinotaurSkull", 0.74f, CRAFT_ALCHEMY_TEA, 0);          // 1317
    crMD(rTrollkynSkull, displayName("rTrollkynSkull"), "rTrollkynSkull", 0.34f, CRAFT_ALCHEMY_MP, 0);           // 1318
    crMD(rTrollkynHand, displayName("rTrollkynHand"), "rTrollkynHand", 0.5f, CRAFT_ALCHEMY_BRAIN, 0);            // 1319
    crMD(rTrollkynEye, displayName("rTrollkynEye"), "rTrollkynEye", 0.76f, CRAFT_JEWEL_KNOWLEDGE, 0);            // 1320
    crMD(rTrollkynTooth, displayName("rTrollkynTooth"), "rTrollkynTooth", 0.9f, CRAFT_ALCHEMY_HP, 0);            // 1321
    // The wing stands apart from the other three naiad drops: it is CRAFT_ALCHEMY_WING, while the
    // blessing, spirit and skull are all CRAFT_SMITH. Giving the family a single group would move
    // one of them.
    crMD(rNaiadWing, displayName("rNaiadWing"), "rNaiadWing", 0.4f, CRAFT_ALCHEMY_WING, 0);                      // 1322
    crMD(rNaiadBlessing, displayName("rNaiadBlessing"), "rNaiadBlessing", 0.53f, CRAFT_SMITH, 0);                // 1323
    crMD(rNaiadSpirit, displayName("rNaiadSpirit"), "rNaiadSpirit", 0.66f, CRAFT_SMITH, 0);                      // 1324
    crMD(rNaiadSkull, displayName("rNaiadSkull"), "rNaiadSkull", 0.8f, CRAFT_SMITH, 0);                          // 1325
    // The plain bone is CRAFT_SMITH, but its bewitched and cursed forms are health and mana
    // alchemy groups. They are three independent rows, so a change made to this one does not carry
    // over to the other two.
    crMD(rBone, displayName("rBone"), "rBone", 0.53f, CRAFT_SMITH, 0);                                           // 1326
    crMD(rBoneBewitched, displayName("rBoneBewitched"), "rBoneBewitched", 0.75f, CRAFT_ALCHEMY_HP, 0);           // 1327
    crMD(rBoneCursed, displayName("rBoneCursed"), "rBoneCursed", 0.85f, CRAFT_ALCHEMY_MP, 0);                    // 1328
    crMD(rSkull, displayName("rSkull"), "rSkull", 0.365f, CRAFT_ALCHEMY_HP, 0);                                  // 1329
    crMD(rSkullDying, displayName("rSkullDying"), "rSkullDying", 0.55f, CRAFT_ALCHEMY_HASTE, 0);                 // 1330
    crMD(rSkullFragile, displayName("rSkullFragile"), "rSkullFragile", 0.79f, CRAFT_ALCHEMY_TEA, 0);             // 1331
    // The Fire, Ice, Earth, Dark and Light rows pass the same figure, 0.53, and the same group,
    // CRAFT_SMITH, so here they differ only in their names. No element is passed to crMD, which
    // fits the note at the top of the method that the element is settled by the creatures that
    // drop the row. The glowing row is the exception in figure, at 0.93. Together with the four
    // demon rows after it, this makes ten CRAFT_SMITH rows in succession, 1332 to 1341.
    crMD(rSpiritSaltsFire, displayName("rSpiritSaltsFire"), "rSpiritSaltsFire", 0.53f, CRAFT_SMITH, 0);          // 1332
    crMD(rSpiritSaltsIce, displayName("rSpiritSaltsIce"), "rSpiritSaltsIce", 0.53f, CRAFT_SMITH, 0);             // 1333
    crMD(rSpiritSaltsEarth, displayName("rSpiritSaltsEarth"), "rSpiritSaltsEarth", 0.53f, CRAFT_SMITH, 0);       // 1334
    crMD(rSpiritSaltsDark, displayName("rSpiritSaltsDark"), "rSpiritSaltsDark", 0.53f, CRAFT_SMITH, 0);          // 1335
    crMD(rSpiritSaltsLight, displayName("rSpiritSaltsLight"), "rSpiritSaltsLight", 0.53f, CRAFT_SMITH, 0);       // 1336
    crMD(rSpiritSaltsGlowing, displayName("rSpiritSaltsGlowing"), "rSpiritSaltsGlowing", 0.93f, CRAFT_SMITH, 0); // 1337
    // These two wings are CRAFT_SMITH, unlike the ten wing rows filed under CRAFT_ALCHEMY_WING.
    // The black variants follow the plain ones for both wing and horn, each with a higher figure:
    // 0.353 to 0.53 for the wings and 0.7 to 0.8 for the horns.
    crMD(rDemonWing, displayName("rDemonWing"), "rDemonWing", 0.353f, CRAFT_SMITH, 0);                           // 1338
    crMD(rDemonWingBlack, displayName("rDemonWingBlack"), "rDemonWingBlack", 0.53f, CRAFT_SMITH, 0);             // 1339
    crMD(rDemonHorn, displayName("rDemonHorn"), "rDemonHorn", 0.7f, CRAFT_SMITH, 0);                             // 1340
    crMD(rDemonHornBlack, displayName("rDemonHornBlack"), "rDemonHornBlack", 0.8f, CRAFT_SMITH, 0);              // 1341
    crMD(rHellhoundBreath, displayName("rHellhoundBreath"), "rHellhoundBreath", 0.6f, CRAFT_JEWEL_JUSTICE, 0);   // 1342
    crMD(rGhostSoul, displayName("rGhostSoul"), "rGhostSoul", 0.43f, CRAFT_ALCHEMY_CREATURE, 0);                 // 1343
    crMD(rGhostBlood, displayName("rGhostBlood"), "rGhostBlood", 0.53f, CRAFT_ALCHEMY_TEA, 0);                   // 1344
    crMD(rGhostBone, displayName("rGhostBone"), "rGhostBone", 0.69f, CRAFT_ALCHEMY_ELIXER, 0);                   // 1345
    crMD(rWraithGem, displayName("rWraithGem"), "rWraithGem", 0.53f, CRAFT_SMITH, 0);                            // 1346
    crMD(rWraithSoul, displayName("rWraithSoul"), "rWraithSoul", 0.83f, CRAFT_SMITH, 0);                         // 1347
    crMD(rSpiritWalkerHeart, displayName("rSpiritWalkerHeart"), "rSpiritWalkerHeart", 0.63f, CRAFT_ALCHEMY_CREATURE,
         0); // 1348
    // The light heart differs from the plain one above in group as well as figure:
    // CRAFT_JEWEL_KNOWLEDGE at 0.83 against CRAFT_ALCHEMY_CREATURE at 0.63. Treat the pair as two
    // ingredients, not as two strengths of one.
    crMD(rSpiritWalkerHeartLight, displayName("rSpiritWalkerHeartLight"), "rSpiritWalkerHeartLight", 0.83f,
         CRAFT_JEWEL_KNOWLEDGE, 0);                                                                             // 1349
    crMD(rDeadknightShard, displayName("rDeadknightShard"), "rDeadknightShard", 0.43f, CRAFT_ALCHEMY_TEA, 0);   // 1350
    crMD(rDeadknightSkull, displayName("rDeadknightSkull"), "rDeadknightSkull", 0.53f, CRAFT_ALCHEMY_TEA, 0);   // 1351
    crMD(rDeadknightSoul, displayName("rDeadknightSoul"), "rDeadknightSoul", 0.73f, CRAFT_ALCHEMY_PORTAL, 0);   // 1352
    crMD(rDeadknightHeart, displayName("rDeadknightHeart"), "rDeadknightHeart", 0.85f, CRAFT_ALCHEMY_BRAIN, 0); // 1353
    // All eight felworm rows are CRAFT_SMITH. Hide and scale each come in plain, gold and dark,
    // but the horn has just gold and dark, so the family is not a full grid and code that walks it
    // by pattern would look for a plain horn row that is not listed here. The dark hide and the
    // dark scale share the figure 0.73, so that figure does not tell them apart.
    crMD(rFelwormHide, displayName("rFelwormHide"), "rFelwormHide", 0.33f, CRAFT_SMITH, 0);                     // 1354
    crMD(rFelwormHideGold, displayName("rFelwormHideGold"), "rFelwormHideGold", 0.43f, CRAFT_SMITH, 0);         // 1355
    crMD(rFelwormHideDark, displayName("rFelwormHideDark"), "rFelwormHideDark", 0.73f, CRAFT_SMITH, 0);         // 1356
    crMD(rFelwormScale, displayName("rFelwormScale"), "rFelwormScale", 0.53f, CRAFT_SMITH, 0);                  // 1357
    crMD(rFelwormScaleGold, displayName("rFelwormScaleGold"), "rFelwormScaleGold", 0.63f, CRAFT_SMITH, 0);      // 1358
    crMD(rFelwormScaleDark, displayName("rFelwormScaleDark"), "rFelwormScaleDark", 0.73f, CRAFT_SMITH, 0);      // 1359
    crMD(rFelwormHornGold, displayName("rFelwormHornGold"), "rFelwormHornGold", 0.83f, CRAFT_SMITH, 0);         // 1360
    crMD(rFelwormHornDark, displayName("rFelwormHornDark"), "rFelwormHornDark", 0.93f, CRAFT_SMITH, 0);         // 1361
    crMD(rHorScremmerBone, displayName("rHorScremmerBone"), "rHorScremmerBone", 0.33f, CRAFT_JEWEL_SOUL, 0);    // 1362
    crMD(rHorScremmerDarkHeart, displayName("rHorScremmerDarkHeart"), "rHorScremmerDarkHeart", 0.53f,
         CRAFT_ALCHEMY_CREATURE, 0);                                                                            // 1363
    crMD(rHorScremmerTusk, displayName("rHorScremmerTusk"), "rHorScremmerTusk", 0.85f, CRAFT_JEWEL_JUSTICE, 0); // 1364
    crMD(rLichFang, displayName("rLichFang"), "rLichFang", 0.4f, CRAFT_SMITH, 0);                               // 1365
    crMD(rLichBlood, displayName("rLichBlood"), "rLichBlood", 0.5f, CRAFT_SMITH, 0);                            // 1366
    crMD(rLichSkull, displayName("rLichSkull"), "rLichSkull", 0.73f, CRAFT_SMITH, 0);                           // 1367
    crMD(rLichSpirit, displayName("rLichSpirit"), "rLichSpirit", 0.86f, CRAFT_SMITH, 0);                        // 1368
    crMD(rVampireBlood, displayName("rVampireBlood"), "rVampireBlood", 0.53f, CRAFT_ALCHEMY_CREATURE, 0);       // 1369
    crMD(rVampireBone, displayName("rVampireBone"), "rVampireBone", 0.75f, CRAFT_ALCHEMY_TEA, 0);               // 1370
    crMD(rBaneShard, displayName("rBaneShard"), "rBaneShard", 0.53f, CRAFT_SMITH, 0);                           // 1371
    crMD(rBaneCrystal, displayName("rBaneCrystal"), "rBaneCrystal", 0.75f, CRAFT_SMITH, 0);                     // 1372
    crMD(rBaneRock, displayName("rBaneRock"), "rBaneRock", 0.85f, CRAFT_SMITH, 0);                              // 1373
    crMD(rPincakeMushroom, displayName("rPincakeMushroom"), "rPincakeMushroom", 0.63f, CRAFT_ALCHEMY_CREATURE,
         0);                                                                                         // 1374
    crMD(rGrintelHeart, displayName("rGrintelHeart"), "rGrintelHeart", 0.43f, CRAFT_ALCHEMY_TEA, 0); // 1375
    crMD(rGrintelMysticBone, displayName("rGrintelMysticBone"), "rGrintelMysticBone", 0.73f, CRAFT_ALCHEMY_TEA,
         0);                                                                                              // 1376
    // The second string is rLyncWhisker while the row and its name use rLyncSkull. The two strings
    // are separate arguments, so the second can't be generated from the row's name without
    // changing this row. The balhound horn further down differs from its row in the same way.
    crMD(rLyncSkull, displayName("rLyncSkull"), "rLyncWhisker", 0.53f, CRAFT_ALCHEMY_PORTAL, 0);          // 1377
    crMD(rLyncWing, displayName("rLyncWing"), "rLyncWing", 0.83f, CRAFT_ALCHEMY_WING, 0);                 // 1378
    crMD(rEyeOfApion, displayName("rEyeOfApion"), "rEyeOfApion", 0.63f, CRAFT_ALCHEMY_CREATURE, 0);       // 1379
    crMD(rApionTentacle, displayName("rApionTentacle"), "rApionTentacle", 0.83f, CRAFT_ALCHEMY_TEA, 0);   // 1380
    // Each of the five serphini scales goes to a different craft group, while the figure climbs
    // from 0.53 through 0.73, 0.83 and 0.93 to 0.98 for the light scale. That last value is the
    // highest in this method. The suffix marks a separate ingredient, unlike the spirit salts,
    // where the element rows share both figure and group.
    crMD(rSerphiniScale, displayName("rSerphiniScale"), "rSerphiniScale", 0.53f, CRAFT_ALCHEMY_POWER, 0); // 1381
    crMD(rSerphiniScaleFire, displayName("rSerphiniScaleFire"), "rSerphiniScaleFire", 0.73f, CRAFT_ALCHEMY_HP,
         0); // 1382
    crMD(rSerphiniScaleIce, displayName("rSerphiniScaleIce"), "rSerphiniScaleIce", 0.83f, CRAFT_JEWEL_KNOWLEDGE,
         0); // 1383
    crMD(rSerphiniScaleDark, displayName("rSerphiniScaleDark"), "rSerphiniScaleDark", 0.93f, CRAFT_JEWEL_JUSTICE,
         0); // 1384
    crMD(rSerphiniScaleLight, displayName("rSerphiniScaleLight"), "rSerphiniScaleLight", 0.98f, CRAFT_JEWEL_SOUL,
         0);                                                                                                 // 1385
    crMD(rThalopeHorn, displayName("rThalopeHorn"), "rThalopeHorn", 0.663f, CRAFT_ALCHEMY_PORTAL, 0);        // 1386
    crMD(rToisenShell, displayName("rToisenShell"), "rToisenShell", 0.64f, CRAFT_ALCHEMY_HP, 0);             // 1387
    crMD(rToisenHorn, displayName("rToisenHorn"), "rToisenHorn", 0.83f, CRAFT_ALCHEMY_MP, 0);                // 1388
    // The four hirn rows climb 0.353, 0.453, 0.653, 0.753, so the step between neighbours is 0.10,
    // then 0.20, then 0.10. Each has its own craft group, which means none can stand in for
    // another in a recipe chosen by group.
    crMD(rHirnScale, displayName("rHirnScale"), "rHirnScale", 0.353f, CRAFT_ALCHEMY_MP, 0);                  // 1389
    crMD(rHirnScaleDull, displayName("rHirnScaleDull"), "rHirnScaleDull", 0.453f, CRAFT_JEWEL_KNOWLEDGE, 0); // 1390
    crMD(rHirnScaleTropical, displayName("rHirnScaleTropical"), "rHirnScaleTropical", 0.653f, CRAFT_ALCHEMY_HASTE,
         0);                                                                                                    // 1391
    crMD(rHirnHorn, displayName("rHirnHorn"), "rHirnHorn", 0.753f, CRAFT_ALCHEMY_ELIXER, 0);                    // 1392
    crMD(rOrijawTooth, displayName("rOrijawTooth"), "rOrijawTooth", 0.53f, CRAFT_ALCHEMY_MP, 0);                // 1393
    crMD(rOrijawTongue, displayName("rOrijawTongue"), "rOrijawTongue", 0.853f, CRAFT_ALCHEMY_CREATURE, 0);      // 1394
    // The second string here is rBalhoundHornDark, which is longer than the row's own name. Keep
    // it as its own argument: replacing it with the row's name would pass crMD a different string.
    crMD(rBalhoundHorn, displayName("rBalhoundHorn"), "rBalhoundHornDark", 0.53f, CRAFT_JEWEL_KNOWLEDGE, 0);    // 1395
    crMD(rBalhoundHeart, displayName("rBalhoundHeart"), "rBalhoundHeart", 0.53f, CRAFT_JEWEL_SOUL, 0);          // 1396
    crMD(rUnigriffWing, displayName("rUnigriffWing"), "rUnigriffWing", 0.33f, CRAFT_ALCHEMY_WING, 0);           // 1397
    crMD(rUnigriffHorn, displayName("rUnigriffHorn"), "rUnigriffHorn", 0.53f, CRAFT_ALCHEMY_PORTAL, 0);         // 1398
    crMD(rManticoreHorn, displayName("rManticoreHorn"), "rManticoreHorn", 0.783f, CRAFT_ALCHEMY_CREATURE, 0);   // 1399
    crMD(rHonoriutTooth, displayName("rHonoriutTooth"), "rHonoriutTooth", 0.453f, CRAFT_JEWEL_SOUL, 0);         // 1400
    crMD(rHonoriutHorn, displayName("rHonoriutHorn"), "rHonoriutHorn", 0.753f, CRAFT_ALCHEMY_TEA, 0);           // 1401
    crMD(rKlhonBard_Pipe, displayName("rKlhonBard_Pipe"), "rKlhonBard_Pipe", 0.353f, CRAFT_JEWEL_JUSTICE, 0);   // 1402
    crMD(rKlhonBard_Jaw, displayName("rKlhonBard_Jaw"), "rKlhonBard_Jaw", 0.753f, CRAFT_ALCHEMY_POWER, 0);      // 1403
    // A blade might suggest smithing, but this row is CRAFT_ALCHEMY_BRAIN, and the gel after it is
    // CRAFT_ALCHEMY_TEA. Check the constant and not the noun when looking for the rows of a group.
    crMD(rSattaricusBlade, displayName("rSattaricusBlade"), "rSattaricusBlade", 0.46f, CRAFT_ALCHEMY_BRAIN, 0); // 1404
    crMD(rSattaricusGel, displayName("rSattaricusGel"), "rSattaricusGel", 0.53f, CRAFT_ALCHEMY_TEA, 0);         // 1405
    crMD(rPulpytSap, displayName("rPulpytSap"), "rPulpytSap", 0.53f, CRAFT_ALCHEMY_HASTE, 0);                   // 1406
    crMD(rPulpytTalon, displayName("rPulpytTalon"), "rPulpytTalon", 0.74f, CRAFT_ALCHEMY_TEA, 0);               // 1407
    // All six florun rows are CRAFT_ALCHEMY_TEA, so the figure is what sets them apart within the
    // group, and even that repeats: the fire petal and the fire pollen are both 0.453. The word
    // order also flips between the halves, with the element last for petals (rFlorunPetalFire) and
    // in the middle for pollen (rFlorunFirePollen), so a search by prefix finds one half only.
    crMD(rFlorunPetalFire, displayName("rFlorunPetalFire"), "rFlorunPetalFire", 0.453f, CRAFT_ALCHEMY_TEA, 0);  // 1408
    crMD(rFlorunPetalIce, displayName("rFlorunPetalIce"), "rFlorunPetalIce", 0.553f, CRAFT_ALCHEMY_TEA, 0);     // 1409
    crMD(rFlorunPetalEarth, displayName("rFlorunPetalEarth"), "rFlorunPetalEarth", 0.653f, CRAFT_ALCHEMY_TEA,
         0); // 1410
    crMD(rFlorunFirePollen, displayName("rFlorunFirePollen"), "rFlorunFirePollen", 0.453f, CRAFT_ALCHEMY_TEA,
         0);                                                                                                  // 1411
    crMD(rFlorunIcePollen, displayName("rFlorunIcePollen"), "rFlorunIcePollen", 0.53f, CRAFT_ALCHEMY_TEA, 0); // 1412
    crMD(rFlorunEarthPollen, displayName("rFlorunEarthPollen"), "rFlorunEarthPollen", 0.83f, CRAFT_ALCHEMY_TEA,
         0);                                                                                              // 1413
    crMD(rTreefoxEar, displayName("rTreefoxEar"), "rTreefoxEar", 0.45f, CRAFT_JEWEL_JUSTICE, 0);          // 1414
    crMD(rTreefoxSkull, displayName("rTreefoxSkull"), "rTreefoxSkull", 0.75f, CRAFT_ALCHEMY_CREATURE, 0); // 1415
    crMD(rMutantBone, displayName("rMutantBone"), "rMutantBone", 0.53f, CRAFT_ALCHEMY_PORTAL, 0);         // 1416
    crMD(rMutantGoo, displayName("rMutantGoo"), "rMutantGoo", 0.73f, CRAFT_ALCHEMY_CREATURE, 0);          // 1417
    // Some row names from here on carry an underscore between creature and part, as in
    // rWineWolf_Fang and rFrostSpawn_Wing, while neighbours such as rCamelHoof do not. The
    // underscore is part of the identifier and is repeated in the strings, so it can't be dropped
    // from one place alone.
    crMD(rWineWolf_Fang, displayName("rWineWolf_Fang"), "rWineWolf_Fang", 0.73f, CRAFT_ALCHEMY_TEA, 0);   // 1418
    crMD(rSandcrawler_Scale, displayName("rSandcrawler_Scale"), "rSandcrawler_Scale", 0.553f, CRAFT_ALCHEMY_CREATURE,
         0);                                                                                                     // 1419
    crMD(rSandcrawler_Horn, displayName("rSandcrawler_Horn"), "rSandcrawler_Horn", 0.853f, CRAFT_ALCHEMY_HP, 0); // 1420
    crMD(rDesertWorm_Guts, displayName("rDesertWorm_Guts"), "rDesertWorm_Guts", 0.45f, CRAFT_ALCHEMY_CREATURE,
         0);                                                                                                     // 1421
    crMD(rSandCreeper_Dust, displayName("rSandCreeper_Dust"), "rSandCreeper_Dust", 0.53f, CRAFT_ALCHEMY_HP, 0);  // 1422
    crMD(rCamelHoof, displayName("rCamelHoof"), "rCamelHoof", 0.53f, CRAFT_ALCHEMY_CREATURE, 0);                 // 1423
    crMD(rCamelHump, displayName("rCamelHump"), "rCamelHump", 0.75f, CRAFT_ALCHEMY_ELIXER, 0);                   // 1424
    crMD(rCactusSap, displayName("rCactusSap"), "rCactusSap", 0.55f, CRAFT_ALCHEMY_MP, 0);                       // 1425
    crMD(rCactusSpike, displayName("rCactusSpike"), "rCactusSpike", 0.85f, CRAFT_ALCHEMY_MP, 0);                 // 1426
    crMD(rSandHopperTail, displayName("rSandHopperTail"), "rSandHopperTail", 0.53f, CRAFT_ALCHEMY_POWER, 0);     // 1427
    crMD(rSnowball, displayName("rSnowball"), "rSnowball", 0.73f, CRAFT_JEWEL_JUSTICE, 0);                       // 1428
    crMD(rYetiSkull, displayName("rYetiSkull"), "rYetiSkull", 0.5f, CRAFT_ALCHEMY_PORTAL, 0);                    // 1429
    crMD(rYetiGem, displayName("rYetiGem"), "rYetiGem", 0.63f, CRAFT_JEWEL_SOUL, 0);                             // 1430
    crMD(rYetiClaw, displayName("rYetiClaw"), "rYetiClaw", 0.73f, CRAFT_ALCHEMY_POWER, 0);                       // 1431
    crMD(rIceShard, displayName("rIceShard"), "rIceShard", 0.65f, CRAFT_ALCHEMY_HASTE, 0);                       // 1432
    crMD(rSnowTrawlerSkull, displayName("rSnowTrawlerSkull"), "rSnowTrawlerSkull", 0.8f, CRAFT_JEWEL_SOUL, 0);   // 1433
    crMD(rSnowTrawlerHair, displayName("rSnowTrawlerHair"), "rSnowTrawlerHair", 0.953f, CRAFT_ALCHEMY_BRAIN, 0); // 1434
    crMD(rFrostSpawn_Wing, displayName("rFrostSpawn_Wing"), "rFrostSpawn_Wing", 0.43f, CRAFT_ALCHEMY_WING, 0);   // 1435
    crMD(rFrostSpawn_Heart, displayName("rFrostSpawn_Heart"), "rFrostSpawn_Heart", 0.7f, CRAFT_JEWEL_JUSTICE,
         0);                                                                                                   // 1436
    crMD(rIceDemonJaw, displayName("rIceDemonJaw"), "rIceDemonJaw", 0.353f, CRAFT_ALCHEMY_CREATURE, 0);        // 1437
    crMD(rIceDemonClaw, displayName("rIceDemonClaw"), "rIceDemonClaw", 0.56f, CRAFT_ALCHEMY_TEA, 0);           // 1438
    // The four wyvern wings share CRAFT_ALCHEMY_WING and rise evenly by 0.10: 0.43 for green, 0.53
    // for dark, 0.63 for light and 0.73 for blood. Here the variants do form a simple scale within
    // one group.
    crMD(rWyvernWingGreen, displayName("rWyvernWingGreen"), "rWyvernWingGreen", 0.43f, CRAFT_ALCHEMY_WING, 0); // 1439
    crMD(rWyvernWingDark, displayName("rWyvernWingDark"), "rWyvernWingDark", 0.53f, CRAFT_ALCHEMY_WING, 0);    // 1440
    crMD(rWyvernWingLight, displayName("rWyvernWingLight"), "rWyvernWingLight", 0.63f, CRAFT_ALCHEMY_WING, 0); // 1441
    crMD(rWyvernWingBlood, displayName("rWyvernWingBlood"), "rWyvernWingBlood", 0.73f, CRAFT_ALCHEMY_WING, 0); // 1442
    crMD(rHypocronBeak, displayName("rHypocronBeak"), "rHypocronBeak", 0.53f, CRAFT_ALCHEMY_PORTAL, 0);        // 1443
    crMD(rHypocronSting, displayName("rHypocronSting"), "rHypocronSting", 0.73f, CRAFT_ALCHEMY_CREATURE, 0);   // 1444
    // From this row to the end of the method every row is CRAFT_SMITH, ten in all, 1445 to 1454.
    // The scales climb from 0.63 for fire to 0.9 for gold, but the horn listed before them has
    // 0.73, which falls between the ice scale at 0.7 and the earth scale at 0.75. The listing
    // order is the id order, not a ranking by figure.
    crMD(rDragonHorn, displayName("rDragonHorn"), "rDragonHorn", 0.73f, CRAFT_SMITH, 0);                       // 1445
    crMD(rDragonScaleFire, displayName("rDragonScaleFire"), "rDragonScaleFire", 0.63f, CRAFT_SMITH, 0);        // 1446
    crMD(rDragonScaleIce, displayName("rDragonScaleIce"), "rDragonScaleIce", 0.7f, CRAFT_SMITH, 0);            // 1447
    crMD(rDragonScaleEarth, displayName("rDragonScaleEarth"), "rDragonScaleEarth", 0.75f, CRAFT_SMITH, 0);     // 1448
    crMD(rDragonScaleDark, displayName("rDragonScaleDark"), "rDragonScaleDark", 0.8f, CRAFT_SMITH, 0);         // 1449
    crMD(rDragonScaleLight, displayName("rDragonScaleLight"), "rDragonScaleLight", 0.853f, CRAFT_SMITH, 0);    // 1450
    crMD(rDragonScaleGold, displayName("rDragonScaleGold"), "rDragonScaleGold", 0.9f, CRAFT_SMITH, 0);         // 1451
    crMD(rDragonMoltenCore, displayName("rDragonMoltenCore"), "rDragonMoltenCore", 0.953f, CRAFT_SMITH, 0);    // 1452
    crMD(rValchistHorn, displayName("rValchistHorn"), "rValchistHorn", 0.83f, CRAFT_SMITH, 0);                 // 1453
    // The monster-drop run ends at 1454, and load_QuestItems picks up at 1455. A drop row added
    // after this one would collide with the first quest row's number unless the later ones are
    // shifted too.
    crMD(rValchistHeart, displayName("rValchistHeart"), "rValchistHeart", 0.97f, CRAFT_SMITH, 0);              // 1454
}

// Makes the 25 quest-item rows, 1455 to 1479, through crQuest instead of crMD. These calls pass no
// figure and no craft group: just the row, the shown name as a literal, a second string and a 0.
// Two of them add a fifth argument, an action made by cAction::crQuest_Set, and the other 23 leave
// it out.
void DBItemBH::load_QuestItems() {
    // Quest items stay out of the item-collecting journal; the closing lines turn it back on. Their names are
    // written out, not made from the row's name: the quest log's titles and the givers' lines say them whole, and
    // "Quest Item" is no word a player should read.
    mIncludeInItemCollectingJournal = false;
    // The name is an ordinary string literal with Chinese text, so the bytes in the program depend
    // on the encoding the file is saved in and on the character set the compiler is told to use.
    // Keep the file's encoding when editing. The second string is a shortened form, dI_AshwickSK,
    // which can't be worked out from the row's name and has to be copied exactly.
    crQuest(rQuestItem_AshwickSewerKey, "阿什维克下水道钥匙", "dI_AshwickSK", 0); // 1455
    // Receiving the ingredients (and the ice key below) moves their quests on; the quest records exist before
    // this table is built, so the actions carry their indexes.
    crQuest(rQuestItem_SpecialIngredients, "特殊食材", "dI_SpecialIngredients", 0,
            cAction::crQuest_Set(DBQuestBH::rAshwick_Foddy_Food, 3, nullptr)); // 1456
    // The three keys to this house are separate rows, told apart by the colour word in the shown
    // name (红, 绿, 蓝 for red, green, blue) and by the final R, G or B of the second string. The
    // row, the colour word and the letter must stay matched, since a swap would still compile.
    crQuest(rQuestItem_HouseOfRyKey_Red, "铁路之家红钥匙", "dI_RyKey_R", 0);   // 1457
    crQuest(rQuestItem_HouseOfRyKey_Green, "铁路之家绿钥匙", "dI_RyKey_G", 0); // 1458
    crQuest(rQuestItem_HouseOfRyKey_Blue, "铁路之家蓝钥匙", "dI_RyKey_B", 0);  // 1459
    crQuest(rQuestItem_CalsTunnelKey, "卡尔的隧道钥匙", "dI_CalKey", 0);       // 1460
    crQuest(rQuestItem_CamelLicense, "骆驼执照", "dI_CamelLic", 0);            // 1461
    crQuest(rQuestItem_SlateOfPoetry, "诗歌石板", "dI_SlateOfPoetry", 0);      // 1462
    crQuest(rQuestItem_MagicSaw, "魔法锯", "dI_MagicSaw", 0);                  // 1463
    crQuest(rQuestItem_StolenGoods, "赃物", "dI_StolenGoods", 0);              // 1464
    crQuest(rQuestItem_StuffedToy, "毛绒玩具", "dI_StuffedToy", 0);            // 1465
    // The second string, dI_LostArtefact, shares neither the Sinrock of the row nor its spelling
    // of Artifact. The row after it also has Lost in its string, dI_LostArmourTrinket, so take
    // care not to confuse the two when searching by that word.
    crQuest(rQuestItem_SinrockArtifact, "罪石遗物", "dI_LostArtefact", 0);     // 1466
    crQuest(rQuestItem_LostArmourTrinket, "遗失的盔甲饰物", "dI_LostArmourTrinket",
            0);                                                              // 1467
    crQuest(rQuestItem_AlchemistsGiftBox, "炼金师的礼盒", "dI_AGiftBox", 0); // 1468
    // The broken and the repaired brooch are two rows with their own ids, 1469 and 1470, not one
    // item with a state. Nothing in these calls links them and neither carries an action, so
    // turning one into the other is not something these rows do by themselves.
    crQuest(rQuestItem_BrokenBroach, "破碎的胸针", "dI_BroachBroken", 0);    // 1469
    crQuest(rQuestItem_BrokenBroach_Repaired, "修好的胸针", "dI_BroachRepaired",
            0);                                                                     // 1470
    crQuest(rQuestItem_AncestralLadder, "祖传梯子", "dI_AncestralLadder", 0);       // 1471
    crQuest(rQuestItem_WolfToy, "狼玩具", "dI_WolfToy", 0);                         // 1472
    crQuest(rQuestItem_BigJohn_HouseKey, "大约翰的房门钥匙", "dI_BigJohnKey", 0);   // 1473
    // The shown name speaks of 蕾娜家, Leina's home, while the row and the second string say Vazi. A
    // search for the row's name will not lead to the text players read, or the other way round.
    // The recipe list after it uses the same wording, so the two names should change together,
    // along with the quest text that repeats them.
    crQuest(rQuestItem_HouseOfVazi_CellarKey, "蕾娜家的地窖钥匙", "dI_VaziKey", 0); // 1474
    crQuest(rQuestItem_HouseOfVazi_RecipeList, "蕾娜家的配方单", "dI_VaziList",
            0); // 1475
    // The two gate keys are told apart by the ordinals 第一把 and 第二把, first and second, in the shown
    // name and by the 1 or 2 that ends both the row name and the second string. Neither carries a
    // quest action, unlike the ice key that follows them.
    crQuest(rQuestItem_HalstormCastle_GateKey1, "冰霜城堡第一把城门钥匙", "dI_HalstormKey1",
            0); // 1476
    crQuest(rQuestItem_HalstormCastle_GateKey2, "冰霜城堡第二把城门钥匙", "dI_HalstormKey2",
            0); // 1477
    // The second of the two rows with an action. The arguments have the same form as for the
    // special ingredients: a quest index, a number and nullptr, here rMainQuest with 6 where the
    // ingredients use rAshwick_Foddy_Food with 3. The action is built before crQuest is entered,
    // because arguments are evaluated before the call. If the main quest's steps are renumbered,
    // this 6 has to be checked, as nothing ties it to them by name.
    crQuest(rQuestItem_IceMainKey, "冰霜大钥匙", "dI_GreatIceKey", 0,
            cAction::crQuest_Set(DBQuestBH::rMainQuest, 6, nullptr));    // 1478
    // The last row returns to the four-argument form, so it adds no quest action of its own. With
    // it the ids reach 1479, and 1479 - 1455 + 1 gives the 25 quest rows.
    crQuest(rQuestItem_ScornOfHellKey, "地狱之嘲钥匙", "dI_HellKey", 0); // 1479
}
