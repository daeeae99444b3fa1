// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, the one-second refresh cycle, the turning of
// the reticle pointers and the longitude dials' handlers.
#pragma once

#include "TApplication.h"
#include "TArcDial.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TLongitude.h"
#include "TStyleBook.h"
#include "TTimer.h"

#include <QString>

class TForm_Primaria : public TForm
{
public:
    // Components, owned by the window.
    TTimer *TimerPrimario = nullptr;
    TImage *IMG_QdTak = nullptr;
    TImage *IMG_QdSky = nullptr;
    TLabel *LB_TimeFromPreviousPeak = nullptr;
    TLabel *LB_SMLT = nullptr;
    TLabel *LB_SMGT = nullptr;
    TLabel *LB_LB_SMLT = nullptr;
    TLabel *LB_LB_SMGT = nullptr;
    TImage *IMG_InSky = nullptr;
    TImage *IMG_InTak = nullptr;
    TLabel *LB_TimeToNextPeak = nullptr;
    TStyleBook *StyleBookTesto = nullptr;
    TLabel *LB_LB_PreviousPeak = nullptr;
    TLabel *LB_LB_TimeFromPreviousPeak = nullptr;
    TLabel *LB_LB_NextPeak = nullptr;
    TLabel *LB_LB_TimeTo = nullptr;
    TImage *IMG_Pannello = nullptr;
    TLabel *LB_PreviousPeak = nullptr;
    TLabel *LB_NextPeak = nullptr;
    TImage *IMG_PannelloSec = nullptr;
    TLabel *LB_Long = nullptr;
    TLabel *LB_Longitude = nullptr;
    TArcDial *AD_Latitude_Hours = nullptr;
    TArcDial *AD_Latitude_Minutes = nullptr;
    TArcDial *AD_Latitude_Seconds = nullptr;
    TImage *IMG_Quit = nullptr;

    void TimerPrimarioTimer(TObject *Sender);
    double normalizeTime(double timeToNormalize) const;
    QString convertDecimalTimeToString(double timeToConvert) const;
    void rotateBoreal(double endPoint);
    void AD_Latitude_SecondsChange(TObject *Sender);
    void AD_Latitude_HoursChange(TObject *Sender);
    void AD_Latitude_MinutesChange(TObject *Sender);
    void CB_QuitClick(TObject *Sender);

private:
    void updateSiderealTimes();
    void loadLayout();

public:
    // Create: builds the window from its layout, then sets up the longitude,
    // the rotation memory and the dials' starting values.
    explicit TForm_Primaria(QObject *AOwner);
};

// The one window, set by the application when it creates it.
extern TForm_Primaria *Form_Primaria;
// The observer's longitude, created by the window's constructor.
extern TLongitude *currentLongitude;
// The angle last given to the two pointer pictures, degrees.
extern double lastRotationAngle;
