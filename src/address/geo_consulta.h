#pragma once
// The query-only geography registers: countries, states and cities. They
// are reference data kept by the system's updates; the screens search them
// by name (with a region, and for cities a state, filter) and show one row.
// One implementation, one profile per screen.
#include "address/geo_quadro.h"

#include <QMap>
#include <QSize>
#include <QStringList>

namespace korv {

// A field of the record frame: caption, field name and the column it shows.
struct CampoGeo {
    const char *legenda;
    const char *nome;
    const char *coluna;
};

struct PerfilConsultaGeo {
    const char *classe;     // object name of the screen
    int cfs;                // form number
    const char *legenda;    // window caption
    const char *nomeTela;   // display name
    const char *tituloInfo;
    const char *notaInfo;
    const char *ajudaInicio;
    const char *ajudaPesquisa;  // nullptr: the help line stays as it is
    qint32 processoConsulta;
    const char *rotuloPesquisa;  // caption of the search-style label
    // Region combo: its object name, its caption, and the table it lists.
    const char *nomeComboRegiao, *rotuloRegiao;
    const char *tabelaRegiao, *nomeRegiao, *codigoRegiao;
    const char *colunaFiltroRegiao;  // nullptr: the search has no region condition
    bool regiaoPesquisa;             // a region choice runs the search (when there is a text)
    bool filtroEstado;               // a state filter (cities)
    bool ordemPesquisa;              // an order choice runs the search at once
    bool operacaoAtivaNaPesquisa;    // the operation combo stays enabled while searching
    bool limparTextoAoPesquisar;     // entering the search empties the text
    QStringList ordens;
    const char *ordemInicial;
    QMap<QString, QString> colunaOrdem;
    // The search: its first four columns are the grid's cells; the
    // statement ends in a WHERE clause to which conditions are added.
    QString selecao;
    const char *colunaNome;
    // The record: the statement, completed by the key condition.
    QString selecaoRegistro;
    const char *colunaChave;
    const char *campoChave;  // field of the record frame that holds the key
    QVector<ColunaGeo> colunas;
    QVector<CampoGeo> campos;
    QStringList camposLimpos;  // fields that the start mode empties
    QHash<QString, CodigoRotina> codigos;
    QSize tamanho;  // client area, pixels
    // Entering the search puts its text box first in the tab order (false:
    // the box keeps its place).
    bool pesquisaPrimeiraNaOrdem = true;
};

class TelaConsultaGeo : public QuadroGeografia {
    Q_OBJECT
public:
    explicit TelaConsultaGeo(const PerfilConsultaGeo &perfil);

    // A field of the record frame by name ("LBLESTADO" ...).
    QLabel *campo(const QString &nome) const { return m_campos.value(nome); }
    QString texto(const QString &nome) const;

    QComboBox *CMBREGIAOCST;             // region filter
    QComboBox *CMBESTADO_CST = nullptr;  // state filter (cities)

    void CARREGAR_GRIDDADOS();
    void MOSTRAR_DADOS() override;

    // Handlers (public so that tests drive them as the user would).
    void GRIDDADOS_Click();
    void CMBREGIAOCST_Click();
    void CMBESTADO_CST_Click();
    void CMBORDENAR_Click();
    void BTPESQUISAR_Click();
    void BTCancel_Click();
    void BTSAIR_Click();

    const PerfilConsultaGeo &perfil() const { return m_p; }

protected:
    void aoEscolherOperacao(qint32 pse) override;

private:
    void Form_Load();
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void AJUSTAR_GRIDDADOS();
    void definir(const QString &nome, const QString &valor);

    const PerfilConsultaGeo &m_p;
    QMap<QString, QLabel *> m_campos;
};

class SIS_SUBFRMCADASTRO_PAIS : public TelaConsultaGeo {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_PAIS();
};

class SIS_SUBFRMCADASTRO_ESTADO : public TelaConsultaGeo {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_ESTADO();
};

class SIS_SUBFRMCADASTRO_CIDADE : public TelaConsultaGeo {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_CIDADE();
};

const PerfilConsultaGeo &perfilPais();
const PerfilConsultaGeo &perfilEstado();
const PerfilConsultaGeo &perfilCidade();

}  // namespace korv
