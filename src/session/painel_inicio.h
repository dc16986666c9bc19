/*
 * Declares two windows that create their controls in the constructor and keep them as plain public
 * pointers. The first plugs its own steps into the TelaCiclo start; the second needs just Tela and
 * a timer.
 */
#pragma once
// The start banner SIS_FRMINICIO and the progress window
// SIS_FRMINICIO_PROGRESSBAR of the panel's start.
#include "ui/tela.h"

#include <QHash>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace korv {

class FlexGrid;

class SIS_FRMINICIO : public TelaCiclo {
    Q_OBJECT
public:
    SIS_FRMINICIO();

    // Filled in the constructor and keyed by object name, upper and lower case included.
    QHash<QString, QPushButton *> botoes;
    QFrame *FRAOPCAO;
    QComboBox *CMBOPCAO;
    QLabel *LBLAJUDA;
    QLabel *LBLSELECAO_;
    QLabel *LBLMSG;
    FlexGrid *GRIDDADOS;
    QTimer *Timer1;
    QString LBLVCOD_MS;

    void BTSAIR_Click();

    void MOSTRAR_OBJETOS() override;

protected:
    // The location codes S116000 to S116009 carry this same number.
    int numeroFormulario() const override { return 116; }
    QString localDe(const QString &rotina) const override;
    void aposIdentificar() override;

private:
    void Form_Load();
    void MOSTRAR_BOTOES();
    void ATUALIZAR_SISTEMA();
};

class SIS_FRMINICIO_PROGRESSBAR : public Tela {
    Q_OBJECT
public:
    SIS_FRMINICIO_PROGRESSBAR();

    QLabel *LBLMSGAJUDA;
    QFrame *ProgressBar1;
    QLabel *LBLMSG;
    QTimer *Timer1;

    void Timer1_Timer();
};

}  // namespace korv
