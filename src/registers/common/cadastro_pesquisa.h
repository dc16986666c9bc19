#pragma once
// The search panel of a register, with its three search kinds: direct
// (a name column with a match mode), by criterion ("OUTROS") and by place
// (state, city, neighbourhood and street type). It builds one statement
// over the register's table and fills the result grid from its result set.
#include "address/componentes_endereco.h"
#include "platform/flexgrid.h"
#include "platform/maskedit.h"
#include "registers/common/cadastro_perfil.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>

namespace korv {

class PesquisaCadastro : public QWidget {
    Q_OBJECT
public:
    PesquisaCadastro(const PerfilCadastro &perfil, FlexGrid *grid, QWidget *parent = nullptr);

    QComboBox *CMBOPCAO;
    PainelPesquisa *FRAGRID;  // the direct search (match mode, Enter or live search)
    QGroupBox *FRAPESQUISAR, *FRACIDADEBAIRRO, *FRAORDEN;
    QComboBox *CMBPESQUISARPOR;
    QLineEdit *TXTPESQUISA;
    QRadioButton *OPTCOMECA, *OPTQQPARTE, *OPTFIM;
    QLabel *LBLLIMPARPESQUISA, *LBLMNOMECLIENTE;
    CascataEndereco *cascata;  // state -> city -> neighbourhood
    QComboBox *CMBSELPESQUISA, *CMBPESQUISA;
    QLineEdit *TXTOPCAO;
    MaskEdBox *MSKCEP_PESQUISA, *MSKCPF_PESQUISA, *MSKCNPJ_PESQUISA, *MSKFONE_PESQUISA;
    QComboBox *CMBESTADO_CST, *CMBCIDADE_CST, *CMBBAIRRO_CST, *CMBLOGRADOURO_CST;
    QPushButton *BTLIMPARPESQUISA;
    QComboBox *CMBORDENAR;
    QString LBLCODPESQUISA;

    // The register's place labels (shared with its main address).
    // By default the panel keeps them itself.
    QString *LBLCUF, *LBLUF, *LBLCMUN, *LBLcBAIRRO, *LBLCLG;
    // True while the chosen operation lets the criteria apply.
    std::function<bool()> aplicarCriterio;
    // Runs a routine under the owning screen's failure handler.
    std::function<void(const char *local, const char *rotina, std::function<void()>)> tratar;

    void CmbOpcao_Click();
    // Hands the focus to the first input the chosen search kind shows (the
    // search text, the criterion's value, the state), so typing goes there.
    void focarEntrada();
    void CMBSELPESQUISA_Click();
    void CMBPESQUISA_Click();
    void AJUSTAR_GRIDSELRAZAO();
    void CARREGAR_GRIDSELRAZAO();
    // The statement and its values for the current inputs (also for the benchmark).
    QString montarSql(QVariantList &valores) const;
    void LBLMNOMECLIENTE_Click();
    // The value the chosen criterion compares (invalid: no condition).
    QVariant valorCriterio(const CriterioPesquisa &k) const;
    bool criterioRecusado() const;
    void BTLIMPARPESQUISA_Click();

signals:
    // The search button should be shown (true) or hidden.
    void botaoPesquisar(bool mostrar);

private:
    void montar();
    void ligar();
    void filtroCep();
    // A place list that takes typed text: a name typed over its pick counts,
    // at the search, as picked (the state, then the city, the neighbourhood
    // and the street kind), so the list follows what the boxes show.
    void lugarDigitadoComoEscolha();
    void logradouroEscolhido();
    const PerfilCadastro &m_perfil;
    FlexGrid *m_grid;
    QString m_cuf, m_uf, m_cmun, m_cbairro, m_clg;
    // The criterion and the text for which LBLCODPESQUISA was resolved: the
    // code compares only while both still stand.
    QString m_codigoDoCriterio, m_codigoDoTexto;
    // Holds the place frame off the screen where the member has none.
    std::unique_ptr<QWidget> m_semLugar;
};

}  // namespace korv
