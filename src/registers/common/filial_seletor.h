#pragma once
// The head office and branch selector: offers the branches of the head
// office that the calling screen has just picked, the head office alone, or
// the head office with its branches, and hands the choice (key, head office
// and name) to the caller's ReceptorFilial on confirmation.
#include "registers/common/receptores.h"
#include "ui/tela.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace korv {

class SIS_SUBFRMFILIAL : public Tela {
    Q_OBJECT
public:
    SIS_SUBFRMFILIAL();

    // The entity the next load works on (the caller's head office); read
    // once by the load.
    static void definirEntrada(const MatrizFilial &m);

    // Hidden labels.
    QString LBLCMZ;      // key of the head office (filters the list)
    QString LBLMATRIZ;   // head office's name
    QString LBLCNPJ;     // CNPJ of the branch found
    QString LBLESPECIE;  // never written

    void INICIAR_TELA();
    void CARREGAR_COMBO();

    // Event handlers (public so that tests drive them as the user would).
    void OPTFILIAL_Click();
    void OPTMATRIZ_Click();
    void OPTMATRIZFILIAL_Click();
    void CMBRAZAO_Click();
    void BtConfirma_Click();
    void BtCancela_Click();

    // Controls.
    QLabel *LBLTITULO;  // title line: the procedure's name
    QGroupBox *FRAFILIAL;
    QRadioButton *OPTMATRIZ, *OPTFILIAL, *OPTMATRIZFILIAL;
    QComboBox *CMBRAZAO;
    QPushButton *BtConfirma, *BtCancela;

private:
    void Form_Load();
    void IDENTIFICAR_FORMULARIO();
    void CARREGAR_DADOS_OUTROFORM();
    void MOSTRAR_OBJETOS();
    void MOSTRAR_BOTOES();
    QString tabelaLista() const;
    QString tabelaMatriz() const;
};

}  // namespace korv
